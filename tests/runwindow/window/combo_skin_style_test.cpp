/*
 * Compares pixels of combo boxes grabbed from a running window with the skin bitmap 116.bmp. The
 * commonest colour in one state of that strip becomes the reference. Three small programs,
 * differing in their PAGE F line, then open a window with one combo of either kind, and the
 * grabbed images are searched for the grey frame and for the reference colour.
 */
#include "window_run.h"

#include "forms/control.h"
#include "support/test_output.h"

#include <QComboBox>
#include <QImage>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

namespace {

using namespace runwindow;

const std::filesystem::path skinFolder = std::filesystem::path(QAROS_SOURCE_DIR) / "resources" / "tarvel";

// An empty line is left out, so the case without a PAGE F line can pass "" and still give a valid
// block; the closing TERMINE(B) is added here.
std::string block(const std::vector<std::string>& lines)
{
    std::string text;
    for (const auto& line : lines)
        if (!line.empty())
            text += line + "\r\n";
    return text + "TERMINE(B)\r\n";
}

// The commonest colour of the normal state (the second of four) of the drop-button strip.
QRgb normalButtonFace()
{
    const QImage strip(QString::fromStdString((skinFolder / "116.bmp").string()));
    std::map<QRgb, int> counts;
    const int width = strip.width() / 4;
    for (int y = 0; y < strip.height(); ++y)
        for (int x = width; x < 2 * width; ++x)
            ++counts[strip.pixel(x, y) & 0xFFFFFF];
    // Magenta goes before the maximum is taken, or a strip with much of it would give a face
    // colour that the last check expects nowhere in the grabbed image.
    counts.erase(0xFF00FF);
    return std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
}

int countColour(const QImage& image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += (image.pixel(x, y) & 0xFFFFFF) == colour;
    return n;
}

TEST(ComboSkinOfPlainWindows, StylesZeroAndOneWearTheGreyFrameAndTheWindowsButton)
{
    // A bitmap that fails to load would leave the colour map empty, and normalButtonFace() would
    // then dereference end().
    ASSERT_FALSE(QImage(QString::fromStdString((skinFolder / "116.bmp").string())).isNull());
    const QRgb face = normalButtonFace();
    struct Case {
        const char* pageStyle; // the PAGE F line, or none
        int frameStyle;
        bool grey;
    };
    for (const Case c : { Case { "", 0, true }, Case { "PAGE(F,0,fond)", 1, true }, Case { "PAGE(F,1,fond)", 2, false } }) {
        test::WindowRun program { qaros::test::installFolder("combo_skin_style") };
        const std::vector<std::string> lines = { "!\tKIV", "PAGE(A,400,300)", c.pageStyle,
            "COMBO(A,1,10,10,150,Arial,9,16777215,0,0,0)", "COMBO(B,1,Pomme)", "FCOMBO(A,2,200,10,150,Arial,9,16777215,0,0,0)" };
        ASSERT_TRUE(program.startShown({ block(lines) }, { skinFolder, {} })) << c.pageStyle;
        RunWindow& window = *program.window;
        EXPECT_EQ(window.frameStyle(), c.frameStyle);
        for (const auto& [k, n] : { std::pair { kind::Combo, 1 }, { kind::FComb, 2 } }) {
            auto* combo = window.element(k, n)->findChild<QComboBox*>();
            ASSERT_TRUE(combo);
            const QImage image = combo->grab().toImage();
            const QRgb corner = image.pixel(0, 0) & 0xFFFFFF;
            const QRgb farCorner = image.pixel(image.width() - 1, image.height() - 1) & 0xFFFFFF;
            EXPECT_EQ(corner == 0x808080, c.grey) << c.frameStyle << " kind " << k;
            EXPECT_EQ(farCorner == 0x808080, c.grey) << c.frameStyle << " kind " << k;
            // The threshold of 20 pixels lets a few chance matches elsewhere in the combo pass
            // without counting as the skin's button.
            EXPECT_EQ(countColour(image, face) > 20, c.grey) << c.frameStyle << " kind " << k;
            EXPECT_EQ(countColour(image, 0xFF00FF), 0);
        }
    }
}

}
