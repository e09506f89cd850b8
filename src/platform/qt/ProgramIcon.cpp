// The program's icon from resources/icon/gantrywork.svg.
#include "platform/qt/ProgramIcon.h"

#include <QPixmap>

#include "resources/EmbeddedResources.h"

// Decodes the embedded SVG and scales it to fit six squares from 16 to 256 pixels; if decoding
// fails, the icon stays empty.
QIcon ProgramIcon() {
    auto bytes = EmbeddedResource("icon/gantrywork.svg");
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256}) {
        QPixmap pixmap;
        if (pixmap.loadFromData(bytes.data(), static_cast<uint>(bytes.size()), "SVG"))
            icon.addPixmap(pixmap.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    }
    return icon;
}
