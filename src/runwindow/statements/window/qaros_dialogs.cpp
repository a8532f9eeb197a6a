/*
 * Puts one dialog or on-screen keyboard up for an option letter and hands its outcome back to the
 * program through StatementIo. Each handler reads its operands first and returns without showing
 * anything when one fails. It then fills the fields of a dialog reached through instance(), calls
 * Show(), and reads the outcome from the same fields straight afterwards. Values left by an
 * earlier use can still be in those fields, so a handler sets its inputs again before each Show().
 */
#include "runwindow/statements/window/qaros_statement.h"

#include "runwindow/handler_tag.h"
#include "runwindow/run_window.h"
#include "runwindow/statements/statement_io.h"

#include "base/text.h"
#include "base/install_folder.h"
#include "base/number_text.h"
#include "common/choice_dialog.h"
#include "common/colour_chooser.h"
#include "common/file_chooser.h"
#include "common/message_box.h"
#include "common/picture_chooser.h"
#include "common/prompt_dialog.h"
#include "keyboards/one_line_keyboard.h"
#include "keyboards/rich_text_keyboard.h"
#include "runwindow/control_kind.h"
#include "runwindow/control_pool.h"
#include "runwindow/statements/richtext/rich_text_box_statements.h"
#include "richtext/rich_text_box.h"

#include <QApplication>
#include <QTextEdit>

#include <cmath>
#include <vector>

namespace runwindow {

namespace {

// Holds references only, so it costs nothing to build for one call and must not outlive the io and
// window it was given.
struct Dialogs {
    StatementIo& io;
    RunWindow& window;

    // count texts, blanks removed; nothing after an operand error.
    std::optional<std::vector<base::Text>> texts(int count)
    {
        // The values keep operand order, so index 0 is the first text of the statement. A failure
        // part way drops the ones already read.
        std::vector<base::Text> values;
        for (int i = 0; i < count; ++i) {
            const auto t = io.text();
            if (!t)
                return std::nullopt;
            values.push_back(kiv::trimSpaces(*t));
        }
        return values;
    }

    void message()
    {
        const auto text = io.text();
        if (!text)
            return;
        common::fmsgbox& box = common::fmsgbox::instance();
        box.lemes = kiv::trimSpaces(*text);
        window.pumpMessages();
        box.Show();
        window.pumpMessages();
    }

    void input()
    {
        const auto label = io.text();
        if (!label)
            return;
        const auto initial = io.text();
        if (!initial)
            return;
        // A dialog that gives no text still stores an empty one, so the receiving variable never
        // keeps its old content after a completed call.
        io.storeText(common::Frmrequete::ask(*label, *initial).value_or(base::Text()));
    }

    void files()
    {
        common::Frmchfichier& chooser = common::Frmchfichier::instance();
        const auto t = texts(4);
        if (!t)
            return;
        chooser.fchemin = (*t)[0];
        chooser.ffichier = (*t)[1];
        chooser.ffiltre = (*t)[2];
        chooser.ffiltre1 = (*t)[3];
        // Cleared before showing, because fopt is stored as the status and must come from this
        // showing, not the previous one.
        chooser.fopt = 0;
        chooser.installFolder = window.installFolder();
        window.pumpMessages();
        chooser.Show();
        window.pumpMessages();
        // Three results go out in the order status, folder field, file field. The && stops at the
        // first store that fails, so later variables are then left alone.
        if (io.storeNumber(chooser.fopt) && io.storeText(chooser.fchemin))
            io.storeText(chooser.ffichier);
    }

    void colour()
    {
        const auto n = io.number();
        if (!n)
            return;
        common::Frmcoul& chooser = common::Frmcoul::instance();
        chooser.aflour.clear();
        chooser.aflour1.clear();
        chooser.aflou1 = 0;
        chooser.colr1 = 1;
        // A number that yields no 32-bit integer starts the chooser at colour 0.
        chooser.Colr = kiv::truncateToInt32(*n).value_or(0);
        window.pumpMessages();
        chooser.Show();
        window.pumpMessages();
        // The flag goes out first and the colour second. With flour at 0 the colour is stored as
        // 0, so the program must test the flag to tell that case from a chosen colour 0.
        if (io.storeNumber(chooser.flour))
            io.storeNumber(chooser.flour != 0 ? chooser.Colr : 0);
    }

    void pictures()
    {
        const auto t = texts(2);
        if (!t)
            return;
        common::Frmfichier2& chooser = common::Frmfichier2::instance();
        chooser.fchemin = (*t)[0];
        chooser.ffichier = (*t)[1];
        chooser.ffiltre = base::Text("*.cbm;*.jpg;*.bmp;*.gif;*.png");
        chooser.fopt = 0;
        chooser.installFolder = window.installFolder();
        chooser.Show();
        window.pumpMessages();
        // The fields still hold the operands set above when nothing was picked. Folder and file
        // are therefore blanked on a zero fopt, unlike in files(), which stores the fields as they
        // stand.
        const bool confirmed = chooser.fopt != 0;
        const base::Text folder = confirmed ? chooser.fchemin : base::Text();
        const base::Text file = confirmed ? base::lowerCase(kiv::trimSpaces(chooser.ffichier)) : base::Text();
        if (io.storeNumber(chooser.fopt) && io.storeText(folder))
            io.storeText(file);
    }

    // Shows two to six captions and stores the answer as a small number, 0 when the dialog reports
    // 0. count must be 2 to 6, as the captions are indexed without a further check.
    void choice(int count)
    {
        const auto c = texts(count);
        if (!c)
            return;
        common::Frmopt1& dialog = common::Frmopt1::instance();
        const std::vector<base::Text>& v = *c;
        switch (count) {
        case 2:
            dialog.typ = 0;
            dialog.Bouton2 = v[0];
            dialog.bouton3 = v[1];
            break;
        case 3:
            // The middle caption goes to bouton5 and the last to bouton3, so field numbers don't
            // follow operand order here. With four or more captions, operands two and three go to
            // bouton3 and bouton5 instead.
            dialog.typ = 2;
            dialog.Bouton2 = v[0];
            dialog.bouton5 = v[1];
            dialog.bouton3 = v[2];
            break;
        default:
            // Maps 4 captions to typ 1, 5 to typ 3 and 6 to typ 4; typ 0 and 2 are taken by the
            // two and three caption forms.
            dialog.typ = count == 4 ? 1 : count == 5 ? 3 : 4;
            dialog.Bouton2 = v[0];
            dialog.bouton3 = v[1];
            dialog.bouton5 = v[2];
            dialog.bouton6 = v[3];
            if (count >= 5)
                dialog.bouton7 = v[4];
            if (count == 6)
                dialog.bouton8 = v[5];
            break;
        }
        window.pumpMessages();
        dialog.Show();
        window.pumpMessages();
        int code = dialog.result9;
        // With two captions the codes 6 and 7 trade places before 5 is taken off: 6 becomes 7 and
        // stores 2, while 7 becomes 6 and stores 1. Other counts skip the swap, so there 6 stores
        // 1 and 7 stores 2.
        if (count == 2 && (code == 6 || code == 7))
            code = 13 - code;
        io.storeNumber(code != 0 ? code - 5 : 0);
    }

    // X and Z: the initial text, shown on the one-line or the plain-text keyboard; the text
    // typed, or empty after a cancel.
    void keyboard(char option)
    {
        const auto initial = io.text();
        if (!initial)
            return;
        std::int16_t validated = 0;
        base::Text typed;
        if (option == 'X') {
            keyboards::Frmrequete2& keyboard = keyboards::Frmrequete2::instance();
            keyboard.leno = *initial;
            keyboard.cod = 0;
            keyboard.Show();
            validated = keyboard.cod;
            typed = keyboard.Chaine;
        } else {
            keyboards::Frmrequete1& keyboard = keyboards::Frmrequete1::instance();
            keyboard.leno = *initial;
            keyboard.cod = 0;
            keyboard.installFolder = window.installFolder();
            keyboard.Show();
            validated = keyboard.cod;
            typed = keyboard.Chaine;
        }
        io.storeText(validated != 0 ? typed : base::Text());
    }

    // Y: a rich-text box of the sheet (layer 0) or of the fixed layer (1) edited on the
    // rich-text keyboard; its markup replaced when validated.
    void richTextKeyboard()
    {
        const auto v = io.numbers(2, true);
        if (!v)
            return;
        const int kind = kiv::ClampValue((*v)[1], 0, 1) == 1 ? kind::FTextBox : kind::TextBox;
        // The highest index in use for this kind bounds the box number, so the lookup below stays
        // within the pool's range. An index with no rich-text box behind it ends the call quietly.
        const int last = window.pool().upperBoundOfKind(kind);
        richtext::RichTextBox* box = richTextBox(window.element(kind, kiv::wholeInRange((*v)[0], 0, last)));
        if (!box)
            return;
        if (box->isShownFlag())
            box->editor()->setFocus(Qt::OtherFocusReason);
        QApplication::setOverrideCursor(Qt::WaitCursor);
        window.pumpMessages();
        keyboards::Frmrequete1& keyboard = keyboards::Frmrequete1::instance();
        keyboard.leno = base::Text(box->rtf());
        keyboard.selt = box->selectionStart();
        keyboard.cod = 2;
        keyboard.installFolder = window.installFolder();
        keyboard.Show();
        window.pumpMessages();
        if (keyboard.cod != 0) {
            box->setRtf(keyboard.Chaine.bytes()); // the markup
            box->editor()->setFocus(Qt::OtherFocusReason);
        }
    }

    // Returns true when the letter belongs to this group, even if an operand failed and no dialog
    // appeared. False means only that the letter is unknown here.
    bool run(char option)
    {
        switch (option) {
        case 'D': message(); return true;
        case 'E': input(); return true;
        case 'F': files(); return true;
        case 'G': colour(); return true;
        case 'H': pictures(); return true;
        case 'I': choice(2); return true;
        case 'J': choice(3); return true;
        case 'K': choice(4); return true;
        case 'L': choice(5); return true;
        case 'M': choice(6); return true;
        case 'X':
        case 'Z': keyboard(option); return true;
        case 'Y': richTextKeyboard(); return true;
        default: return false;
        }
    }
};

}

bool runQarosDialog(char option, StatementIo& io, RunWindow& window)
{
    return Dialogs { io, window }.run(option);
}

}
