// The fixity labels and the pixel-to-world scale every user of the model shares.
#include "model/Model.h"

const char *FixityLabel(int16_t fixity) {
    switch (fixity) {
    case FixityFF: return "F--F";
    case FixityPF: return "P--F";
    case FixityFP: return "F--P";
    case FixityPP: return "P--P";
    default: return "";
    }
}

float WorldScale(const Settings &settings) {
    const float factor = static_cast<float>(settings.DrawingSizeFactor);
    return settings.EnglishUnits == 1 ? factor / 40.0f : factor / 40.64f;
}
