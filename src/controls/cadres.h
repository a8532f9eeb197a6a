#pragma once

// Cadres: a decorative frame that windows place behind a group of controls,
// made of picture pieces in three picture sets (0 light grey, 1 white,
// 2 black), forty outline types, an optional title tab with a caption, on an
// opaque or transparent background. It takes no input and raises no events.
//
// Properties by name (lengths in twips): Titre, Caption, TypeCadre,
// Transparence, MDCad, ALCap.

#include "controls/cadres_layout.h"
#include "forms/user_control.h"

namespace controls {

class Cadres : public forms::UserControl {
    Q_OBJECT
public:
    explicit Cadres(QWidget* parent = nullptr);

    std::string typeName() const override { return "Cadres"; }
    forms::Control* createSibling(QWidget* parent) const override { return new Cadres(parent); }

    void initProperties() override;
    void readProperties(const forms::PropertyBag& bag) override;
    void writeProperties(forms::PropertyBag& bag) const override;

    const CadresFields& fields() const { return m_fields; }
    void setTitre(int twips);
    void setCaption(base::TextView caption);
    void setTypeCadre(int type);
    void setTransparence(int value);
    void setMDCad(int set);
    void setALCap(int align);

    const CadresScene& scene() const { return m_scene; }
    // Inner size in twips.
    double innerWidth() const { return width() * 15.0; }
    double innerHeight() const { return height() * 15.0; }

protected:
    bool getOwnProperty(std::string_view name, forms::Value& out) const override;
    bool setOwnProperty(std::string_view name, const forms::Value& value) override;
    void resized() override { arrange(); }
    void paintEvent(QPaintEvent* event) override;

private:
    void arrange();
    void stored(const char* name);

    CadresFields m_fields;
    CadresScene m_scene;
};

// A frame named `name` on white, of outline type `type`, without caption.
Cadres* makeWhiteFrame(QWidget* parent, const QString& name, int type);

}
