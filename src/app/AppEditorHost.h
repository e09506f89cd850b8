// The program's side of the editing operations: its redraws and the WRENCH wave.
#pragma once

#include "model/EditorHost.h"

struct App;

class AppEditorHost : public EditorHost {
public:
    explicit AppEditorHost(App &app) : app_(app) {}
    void AreaRedraw() override;
    void FullRedraw() override;
    void PlayWrench() override;

private:
    App &app_;
};
