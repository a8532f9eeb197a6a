#pragma once

// Frmvoir4: the start and end colours of the editor's gradient tool, each
// picked with the colour chooser. co1 and co2 keep the colours picked last,
// Res tells whether the user confirmed them ("Exporter") or closed ("Fermer").

#include <QDialog>

#include <cstdint>
#include <functional>
#include <optional>

class QLineEdit;

namespace imageeditor {

class GradientColoursDialog : public QDialog {
    Q_OBJECT
public:
    using ColourChooser = std::function<std::optional<std::uint32_t>(std::uint32_t current)>;

    GradientColoursDialog(std::uint32_t start, std::uint32_t end, ColourChooser chooseColour, QWidget* parent = nullptr);

    std::uint32_t co1 = 0;
    std::uint32_t co2 = 0;
    int Res = 0;

private:
    void pick(std::uint32_t& colour, QLineEdit* shown);

    ColourChooser m_chooseColour;
};

}
