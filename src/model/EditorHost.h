// What the editing operations ask of the program: the two redraws and the WRENCH sound.
#pragma once

class EditorHost {
public:
    virtual ~EditorHost() = default;
    virtual void AreaRedraw() = 0;   // redraw the structure inside the DrawingArea
    virtual void FullRedraw() = 0;   // redraw everything
    virtual void PlayWrench() = 0;   // the WRENCH wave, asynchronously; called only when SoundOn
};
