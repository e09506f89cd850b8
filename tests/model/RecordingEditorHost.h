// An EditorHost that records the redraws and sounds the editing operations ask for.
#pragma once

#include <string>
#include <vector>

#include "model/EditorHost.h"

class RecordingEditorHost : public EditorHost {
public:
    std::vector<std::string> calls;
    void AreaRedraw() override { calls.push_back("AreaRedraw"); }
    void FullRedraw() override { calls.push_back("FullRedraw"); }
    void PlayWrench() override { calls.push_back("WRENCH"); }
    int Count(const std::string &call) const {
        int n = 0;
        for (const std::string &c : calls) n += c == call ? 1 : 0;
        return n;
    }
};
