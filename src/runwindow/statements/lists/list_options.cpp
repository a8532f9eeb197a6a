#include "runwindow/statements/lists/list_options.h"

#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/sheet_statement.h"

#include "forms/control.h"

namespace runwindow {

bool runStateOption(SheetStatement& statement, char option, char first, int count)
{
    if (option < first || option >= first + count)
        return false;
    switch (option - first) {
    case 0: statement.setNonZero("Visible"); break;
    case 1: statement.storeShown(); break;
    case 2: statement.setNonZero("Enabled"); break;
    case 3: statement.storeEnabled(); break;
    case 4: statement.setZOrder(); break;
    case 5: statement.bindTag(); break;
    case 6: statement.storeTag(); break;
    default: return false;
    }
    return true;
}

void setColours(SheetStatement& statement, ColourOrder order)
{
    if (const auto a = statement.io.numbers(3, true)) {
        const bool backFirst = order == ColourOrder::BackThenFore;
        forms::Control* list = statement.element((*a)[0]);
        setProperty(list, "ForeColor", toInt32((*a)[backFirst ? 2 : 1]));
        setProperty(list, "BackColor", toInt32((*a)[backFirst ? 1 : 2]));
    }
}

bool runListBoxOption(SheetStatement& statement, char option)
{
    switch (option) {
    case 'G':
        if (const auto list = statement.elementAlone())
            statement.io.storeNumber(numberProperty(*list, "ListIndex")) && statement.io.storeText(textProperty(*list, "Text"));
        return true;
    case 'H': statement.placeElement(); return true;
    case 'I': statement.storeElementPlace(); return true;
    default: return false;
    }
}

void placeCombo(SheetStatement& statement)
{
    if (const auto a = statement.io.numbers(4, true)) {
        forms::Control* combo = statement.element((*a)[0]);
        setProperty(combo, "Left", placedX(statement.host, statement.layer, (*a)[1]));
        setProperty(combo, "Top", (*a)[2]);
        setProperty(combo, "Width", (*a)[3]);
    }
}

void storeComboPlace(SheetStatement& statement)
{
    StatementIo& io = statement.io;
    if (const auto combo = statement.elementAlone())
        io.storeNumber(rounded(reportedX(statement.host, statement.layer, numberProperty(*combo, "Left"))))
            && io.storeNumber(rounded(numberProperty(*combo, "Top")))
            && io.storeNumber(rounded(numberProperty(*combo, "Width")));
}

std::optional<forms::Control*> createCombo(SheetStatement& statement, int height)
{
    const auto p = statement.io.numbers(4, true);
    if (!p)
        return std::nullopt;
    forms::Control* combo = statement.element((*p)[0]);
    setProperty(combo, "Left", placedX(statement.host, statement.layer, (*p)[1]));
    setProperty(combo, "Top", (*p)[2]);
    setProperty(combo, "Width", (*p)[3]);
    setProperty(combo, "Height", height);
    const auto font = statement.io.text();
    if (!font)
        return std::nullopt;
    setProperty(combo, "FontName", *font);
    return combo;
}

}
