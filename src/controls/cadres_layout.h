#pragma once

// The pieces of a Cadres frame and the routine that lays them out from the
// six fields of the control and its inner size. Lengths are twips. The scene
// keeps no state beyond what a layout leaves in it, so running the layout
// again on the same fields and size gives the same picture.

#include "base/text_encoding.h"
#include "gfx/color.h"

#include <QLineF>
#include <QRectF>

#include <array>
#include <string>
#include <vector>

namespace controls {

struct CadresFields {
    int titre = 0;
    base::Text caption;
    int typeCadre = 0;
    int transparence = 0;
    int mdCad = 0;
    int alCap = 0;
};

// Pieces by number: images 1 to 19 (element per picture set or bevel
// variant), lines 1 to 4, labels 1 and 2.
enum class PieceKind { Image, Line, Label };

struct CadresPiece {
    PieceKind kind = PieceKind::Image;
    int number = 0;
    int element = 0;
    bool visible = false;
    QRectF rect; // images and labels
    QLineF line; // lines
};

class CadresScene {
public:
    CadresScene();

    static int imageSlot(int number, int element) { return (number - 1) * 3 + element; }
    static int lineSlot(int number) { return 57 + number - 1; }
    static int labelSlot(int number) { return 61 + number - 1; }
    static constexpr int slotCount = 63;

    CadresPiece& image(int number, int element) { return m_pieces[static_cast<std::size_t>(imageSlot(number, element))]; }
    CadresPiece& line(int number) { return m_pieces[static_cast<std::size_t>(lineSlot(number))]; }
    CadresPiece& label(int number) { return m_pieces[static_cast<std::size_t>(labelSlot(number))]; }
    const CadresPiece& piece(int slot) const { return m_pieces[static_cast<std::size_t>(slot)]; }

    void bringToFront(int slot);
    void sendToBack(int slot);
    // Slots from the rearmost to the frontmost.
    const std::vector<int>& stacking() const { return m_stacking; }
    // Position in the stacking (0 the rearmost).
    int depth(int slot) const;

    bool opaque = true;
    gfx::Rgb background = 0xEDEDED;
    gfx::Rgb label1Back = 0xEDEDED;
    gfx::Rgb label2Back = 0xEDEDED;
    gfx::Rgb label2Text = 0x000000;
    gfx::Rgb lineColor = 0x8E8E8E;
    base::Text caption;
    int captionAlign = 0;

private:
    std::array<CadresPiece, slotCount> m_pieces;
    std::vector<int> m_stacking;
};

// Shows, hides, places and restacks the pieces for the fields and the inner
// size w x h.
void arrangePieces(const CadresFields& fields, double w, double h, CadresScene& scene);

}
