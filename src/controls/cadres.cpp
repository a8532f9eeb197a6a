/*
 * Draws a decorative frame with an optional title strip from a precomputed scene. The setters
 * limit their value, store it in m_fields and go through stored, which has arrange rebuild m_scene
 * and then reports the change. paintEvent works from that scene without reading m_fields, so a
 * field changed directly shows only after arrange. Positions are in twips until they are painted.
 */
#include "controls/cadres.h"

#include "controls/cadres_pictures.h"
#include "gfx/rounding.h"

#include <QPainter>

#include <algorithm>

namespace controls {

using forms::Value;
using forms::equalsIgnoringCase;

namespace {

// 15 twips make one pixel, as at 96 pixels per inch.
int px(double twips)
{
    return gfx::roundToInt(twips / 15.0);
}

// The right and bottom edges lie outside the area, while QRect counts its last pixel as inside: 0
// to 150 twips gives pixels 0 to 9. Edges are rounded one by one, so pieces sharing an edge meet
// without gap or overlap.
QRect pixelRect(const QRectF& r)
{
    return QRect(QPoint(px(r.left()), px(r.top())), QPoint(px(r.right()) - 1, px(r.bottom()) - 1));
}

// Pictures that fill their piece's rectangle; the other numbers are drawn at their own size from
// its top left corner.
bool isStretched(int number)
{
    switch (number) {
    case 2: case 4: case 6: case 8: case 10: case 12: case 14: case 16: case 17: case 19: return true;
    default: return false;
    }
}

}

Cadres::Cadres(QWidget* parent)
    : UserControl(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // The frame is decoration: clicks go to what lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(9);
    font.setBold(true);
    setFont(font);
    initProperties();
}

void Cadres::initProperties()
{
    m_fields.typeCadre = 0;
    m_fields.mdCad = 0;
    // Goes through the setter, which also lays out the first scene.
    setTransparence(0);
}

// Fills the fields directly, so the layout runs once at the end and no change is reported.
void Cadres::readProperties(const forms::PropertyBag& bag)
{
    // Stored values are taken as they are; the layout copes with any of them.
    m_fields.caption = bag.read("Caption", "").toText();
    m_fields.alCap = bag.read("ALCap", 0).toInt16();
    m_fields.titre = bag.read("Titre", 0).toInt16();
    m_fields.typeCadre = bag.read("TypeCadre", 0).toInt16();
    m_fields.mdCad = bag.read("MDCad", 0).toInt16();
    m_fields.transparence = bag.read("Transparence", 0).toInt16();
    arrange();
}

// The last arguments are the same defaults that readProperties falls back on; the two sets must
// stay equal for values to survive a round trip.
void Cadres::writeProperties(forms::PropertyBag& bag) const
{
    bag.write("Caption", m_fields.caption, "");
    bag.write("ALCap", m_fields.alCap, 0);
    bag.write("Titre", m_fields.titre, 0);
    bag.write("TypeCadre", m_fields.typeCadre, 0);
    bag.write("MDCad", m_fields.mdCad, 0);
    bag.write("Transparence", m_fields.transparence, 0);
}

// The scene is rebuilt before the notice goes out, so whoever reacts to it finds the new layout in
// place.
void Cadres::stored(const char* name)
{
    arrange();
    notifyPropertyChanged(name);
}

// A title is either absent (0) or at least 720 twips. With an inner width of 3000, 5000 becomes
// 3000, 300 becomes 720 and -5 becomes 0. The minimum is applied last and so wins over the width:
// at 600, 650 ends as 720.
void Cadres::setTitre(int twips)
{
    int v = static_cast<std::int16_t>(std::clamp(twips, -32768, 32767));
    if (v > innerWidth())
        v = gfx::roundToInt(innerWidth());
    if (v < 0)
        v = 0;
    if (v >= 1 && v <= 719)
        v = 720;
    m_fields.titre = v;
    stored("Titre");
}

void Cadres::setCaption(base::TextView caption)
{
    m_fields.caption = base::Text(caption);
    stored("Caption");
}

void Cadres::setTypeCadre(int type)
{
    // Only the upper end is limited: 50 becomes 39, a negative type is kept.
    m_fields.typeCadre = std::min(type, 39);
    stored("TypeCadre");
}

void Cadres::setTransparence(int value)
{
    m_fields.transparence = std::min(value, 1);
    stored("Transparence");
}

void Cadres::setMDCad(int set)
{
    m_fields.mdCad = std::clamp(set, 0, 2);
    stored("MDCad");
}

void Cadres::setALCap(int align)
{
    m_fields.alCap = std::clamp(align, 0, 2);
    stored("ALCap");
}

void Cadres::arrange()
{
    arrangePieces(m_fields, innerWidth(), innerHeight(), m_scene);
    update();
}

// Names match in any letter case; for an unknown one the answer is false and out stays untouched.
bool Cadres::getOwnProperty(std::string_view name, Value& out) const
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    if (is("Titre")) out = m_fields.titre;
    else if (is("Caption")) out = m_fields.caption;
    else if (is("TypeCadre")) out = m_fields.typeCadre;
    else if (is("Transparence")) out = m_fields.transparence;
    else if (is("MDCad")) out = m_fields.mdCad;
    else if (is("ALCap")) out = m_fields.alCap;
    else return false;
    return true;
}

bool Cadres::setOwnProperty(std::string_view name, const Value& v)
{
    auto is = [&](const char* n) { return equalsIgnoringCase(name, n); };
    // Read as a full int because setTitre does its own limiting to 16 bits; a large value ends at
    // the inner width.
    if (is("Titre")) setTitre(v.toInt());
    else if (is("Caption")) setCaption(v.toText());
    else if (is("TypeCadre")) setTypeCadre(v.toInt16());
    else if (is("Transparence")) setTransparence(v.toInt16());
    else if (is("MDCad")) setMDCad(v.toInt16());
    else if (is("ALCap")) setALCap(v.toInt16());
    else return false;
    return true;
}

void Cadres::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    if (m_scene.opaque)
        p.fillRect(rect(), gfx::toQColor(m_scene.background));
    // Later slots are painted over earlier ones, so the stacking order decides what stays visible.
    for (const int slot : m_scene.stacking()) {
        const CadresPiece& piece = m_scene.piece(slot);
        if (!piece.visible)
            continue;
        switch (piece.kind) {
        // Numbers 9 to 16 come from the bevel pictures, the others from the frame pictures.
        case PieceKind::Image: {
            const QImage picture = piece.number >= 9 && piece.number <= 16 ? cadresBevelPicture(piece.number, piece.element)
                                                                          : cadresFramePicture(piece.number, piece.element);
            const QRect target = pixelRect(piece.rect);
            if (isStretched(piece.number))
                p.drawImage(target, picture);
            else
                p.drawImage(target.topLeft(), picture);
            break;
        }
        case PieceKind::Line: {
            QPen pen(gfx::toQColor(m_scene.lineColor));
            // Width 0 is Qt's cosmetic pen, one pixel wide whatever the scale.
            pen.setWidth(0);
            if (piece.number == 4)
                pen.setStyle(Qt::DotLine);
            p.setPen(pen);
            p.drawLine(QPoint(px(piece.line.x1()), px(piece.line.y1())), QPoint(px(piece.line.x2()), px(piece.line.y2())));
            break;
        }
        case PieceKind::Label: {
            const QRect target = pixelRect(piece.rect);
            // Label 1 is a plain coloured area; the caption belongs to the other label.
            if (piece.number == 1) {
                p.fillRect(target, gfx::toQColor(m_scene.label1Back));
                break;
            }
            p.fillRect(target, gfx::toQColor(m_scene.label2Back));
            p.setPen(gfx::toQColor(m_scene.label2Text));
            p.setFont(font());
            const int align = m_scene.captionAlign == 1 ? Qt::AlignRight : m_scene.captionAlign == 2 ? Qt::AlignHCenter : Qt::AlignLeft;
            // TextShowMnemonic underlines the character after a "&" instead of printing the "&".
            p.drawText(target, align | Qt::AlignTop | Qt::TextShowMnemonic, qttext::toQString(m_scene.caption));
            break;
        }
        }
    }
}

// The parent given here owns the frame and deletes it.
Cadres* makeWhiteFrame(QWidget* parent, const QString& name, int type)
{
    auto* frame = new Cadres(parent);
    frame->setObjectName(name);
    frame->setTypeCadre(type);
    frame->setMDCad(1);
    return frame;
}

}
