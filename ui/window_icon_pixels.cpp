// Run by the build: draws the program's icon at every size a window offers it at and writes
// the pixels as a header, so that the program starts without drawing it.
//   window_icon_pixels HEADER
#include "ui/icon_drawing.h"

#include <QSaveFile>
#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: window_icon_pixels HEADER\n");
        return 2;
    }
    QByteArray out =
        "// Written by the build (ui/window_icon_pixels.cpp) from drawProgramIcon: the\n"
        "// program's window icon at each of kWindowIconSizes, premultiplied ARGB,\n"
        "// row by row.\n#pragma once\n\n#include <cstdint>\n\n"
        "namespace zorbin::ui::prebuilt {\n\n";
    QByteArray table = "inline constexpr IconPixels kProgramIcon[] = {\n";
    out += "struct IconPixels {\n    int size;\n    const std::uint32_t* pixels;\n};\n\n";
    for (const int size : zorbin::ui::kWindowIconSizes) {
        const QImage image = zorbin::ui::renderedIcon(zorbin::ui::drawProgramIcon, {size, size});
        const QByteArray name = "kProgramIcon" + QByteArray::number(size);
        out += "inline constexpr std::uint32_t " + name + "[] = {";
        for (int y = 0; y < size; ++y) {
            const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < size; ++x)
                out += ((x % 8) ? " 0x" : "\n    0x") + QByteArray::number(row[x], 16) + ",";
        }
        out += "\n};\n";
        table += "    {" + QByteArray::number(size) + ", " + name + "},\n";
    }
    out += "\n" + table + "};\n\n} // namespace zorbin::ui::prebuilt\n";
    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit())
        return 1;
    return 0;
}
