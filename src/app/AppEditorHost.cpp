// The editing operations redraw the program's drawing and play through its platform.
#include "app/AppEditorHost.h"

#include "app/App.h"
#include "app/Redraw.h"

void AppEditorHost::AreaRedraw() { ::AreaRedraw(app_); }
void AppEditorHost::FullRedraw() { ::FullRedraw(app_); }
void AppEditorHost::PlayWrench() { app_.platform.PlayWave(Wave::Wrench); }
