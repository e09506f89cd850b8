// File, Print Full-Size Template: the template pages through the print dialog.
#pragma once

struct App;

// The dialog opens with the locale's paper; the pages are laid out on the sheet the user chose.
void PrintFullSizeTemplate(App &app);
