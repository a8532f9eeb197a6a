#include "runwindow/statements/lists/combo_statements.h"

#include "base/number_text.h"
#include "forms/font_families.h"
#include "runwindow/handler_tag.h"
#include "runwindow/statements/statement_host.h"
#include "runwindow/statements/lists/item_options.h"
#include "runwindow/statements/lists/list_items.h"
#include "runwindow/statements/lists/list_options.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/sheet_statement.h"

#include "base/confined_path.h"
#include "base/data_file.h"
#include "base/replacing_file.h"
#include "common/user_messages.h"
#include "forms/control.h"


namespace runwindow {

namespace {

constexpr int comboHeight = 21;

// The names of the screen fonts: those of "listefonte.txt" in the install folder, read through
// the file opened beneath the install folder held open, capitalised; or the system's own,
// without the vertical ("@") ones.
std::vector<base::Text> screenFontNames(const StatementIo& io, const std::filesystem::path& installFolder)
{
    std::vector<base::Text> names;
    const base::FileDescriptor list = installFolder.empty() ? base::FileDescriptor() : io.openFoundFile(installFolder / "listefonte.txt");
    if (base::isRegularFile(list)) {
        std::string bytes;
        if (base::readOpenFile(list, bytes)) {
            base::DataFileReader reader(std::move(bytes));
            std::string field;
            while (reader.read(field))
                if (base::Text name = common::CapitalizeFirst(base::TextView(field)); !name.empty())
                    names.push_back(std::move(name));
        }
        return names;
    }
    for (const QString& family : forms::fontFamilies())
        if (!family.startsWith(QLatin1Char('@')))
            names.push_back(qttext::fromQString(family));
    return names;
}

struct Combo : SheetStatement {
    void create()
    {
        const auto made = createCombo(*this, comboHeight);
        if (!made)
            return;
        forms::Control* combo = *made;
        const auto rest = io.numbers(5, true);
        if (!rest)
            return;
        setProperty(combo, "FontSize", (*rest)[0]);
        setProperty(combo, "BackColor", toInt32((*rest)[1]));
        setProperty(combo, "ForeColor", toInt32((*rest)[2]));
        bindHandlerTag(combo, (*rest)[3], (*rest)[4]);
        zOrder(combo, 0);
        setProperty(combo, "Visible", true);
    }

    void fillFontNames(forms::Control* combo)
    {
        clearItems(combo);
        for (const base::Text& name : screenFontNames(io, host.installFolder())) {
            std::vector<forms::Value> args { name };
            forms::Value result;
            if (combo)
                combo->call("AddItem", args, result);
        }
        setProperty(combo, "Text", "Arial");
    }

    void run(char option)
    {
        if (runItemOption(*this, option) || runStateOption(*this, option, 'K', 7))
            return;
        switch (option) {
        case 'A': create(); return;
        case 'G':
            if (const auto combo = elementAlone())
                io.storeText(textProperty(*combo, "Text")) && io.storeNumber(numberProperty(*combo, "ListIndex") + 1);
            return;
        case 'H':
            if (const auto a = io.numbers(2, true)) {
                forms::Control* combo = element((*a)[0]);
                const int k = toInt32((*a)[1]);
                if (itemExists(combo, k)) {
                    setProperty(combo, "Text", itemText(combo, k));
                    setProperty(combo, "ListIndex", k - 1);
                }
            }
            return;
        case 'I': placeCombo(*this); return;
        case 'J': storeComboPlace(*this); return;
        case 'R': runOnTextCondition("Text"); return;
        case 'S': setColours(*this, ColourOrder::ForeThenBack); return;
        case 'T': setFont(); return;
        case 'U': runTagWhenSet(); return;
        case 'V':
            if (const auto combo = elementAlone())
                clearItems(*combo);
            return;
        case 'W':
            if (const auto combo = elementAlone())
                if (const auto text = io.text())
                    setProperty(*combo, "Text", trimSpaces(*text));
            return;
        case 'X':
            if (const auto combo = elementAlone())
                fillFontNames(*combo);
            return;
        case 'Y':
            if (const auto combo = elementAlone())
                refresh(*combo);
            return;
        default: return;
        }
    }
};

}

void execCombo(StatementIo& io, StatementHost& host, Layer layer)
{
    Combo combo { { io, host, layer, layer == Layer::Sheet ? kind::Combo : kind::FComb } };
    combo.run(io.option());
}

}
