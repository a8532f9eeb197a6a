#include "common/prompt_dialog.h"

#include "base/number_text.h"
#include "common/common_dialog.h"
#include "common/user_messages.h"
#include "forms/label.h"
#include "forms/picture_box.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace common {

namespace {

constexpr std::int16_t DifferentPasswordsText = 157;

class PromptWindow : public CommonDialog {
public:
    explicit PromptWindow(Frmrequete& fields)
        : CommonDialog("Frmrequete", 6690, 1995, 6225, 1530)
        , m_fields(fields)
    {
        m_picture = add<forms::PictureBox>("Picture1");
        place(*m_picture, 600, 570, 5520, 375);
        m_picture->setProperty("BorderStyle", 0);
        m_picture->setBackColor(0xFFFFFF);

        m_label = add<forms::Label>("Label1", -1, m_picture);
        place(*m_label, 0, 0, 5520, 375);
        m_label->setAlignment(2);
        m_label->setProperty("BackStyle", 0);
        m_label->setForeColor(0);
        QFont labelFont(QStringLiteral("Arial"), 12, QFont::Bold);
        m_label->setFont(labelFont);

        m_text1 = addEntry("Text1", 600, 1080, 5520);
        m_text2 = addEntry("Text2", 3360, 1080, 2740);
        m_text2->hide();
    }

    void applyInputs()
    {
        // Tab moves the focus nowhere.
        m_picture->setFocusPolicy(Qt::NoFocus);
        m_text1->setFocusPolicy(Qt::ClickFocus);
        m_text2->setFocusPolicy(Qt::ClickFocus);

        m_doubleEntry = m_fields.cod != 0;
        if (m_doubleEntry) {
            m_text2->show();
            m_text1->setFixedWidth(toPixels(2740));
        }
        runPendingMessages();
        if (!m_fields.pas.empty()) {
            for (QLineEdit* entry : { m_text1, m_text2 }) {
                entry->setEchoMode(QLineEdit::Password);
                const QString mask = qttext::toQString(m_fields.pas.substr(0, 1));
                entry->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: %1; }").arg(mask.at(0).unicode()));
            }
        }
        m_fields.cod = 0;
        m_label->setCaption(m_fields.legende1);
        m_text1->clear();
        if (!m_fields.leno.empty()) {
            m_text1->setText(qttext::toQString(m_fields.leno));
            m_text2->setText(qttext::toQString(m_fields.leno));
        }
        m_fields.Chaine.clear();
        runPendingMessages();
        roundCorners();
        m_text1->setFocus();
    }

protected:
    // The entry is where the typing goes as soon as the prompt shows.
    void showEvent(QShowEvent* event) override
    {
        CommonDialog::showEvent(event);
        activateWindow();
        m_text1->setFocus(Qt::ActiveWindowFocusReason);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((watched == m_text1 || watched == m_text2) && event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                validateEntry();
                return true;
            }
        }
        return CommonDialog::eventFilter(watched, event);
    }

private:
    QLineEdit* addEntry(const char* name, int left, int top, int width)
    {
        auto* entry = new QLineEdit(client());
        entry->setObjectName(name);
        entry->setGeometry(toPixels(left), toPixels(top), toPixels(width), toPixels(360));
        entry->setAlignment(Qt::AlignCenter);
        // A white box on the white dialog shows by its edge.
        entry->setFrame(true);
        QPalette palette = entry->palette();
        palette.setColor(QPalette::Base, Qt::white);
        palette.setColor(QPalette::Text, Qt::black);
        entry->setPalette(palette);
        QFont font(QStringLiteral("Arial"));
        font.setPointSizeF(9.75);
        font.setBold(true);
        entry->setFont(font);
        entry->installEventFilter(this);
        return entry;
    }

    void validateEntry()
    {
        const base::Text first = kiv::trimSpaces(qttext::fromQString(m_text1->text()));
        if (m_doubleEntry && kiv::trimSpaces(qttext::fromQString(m_text2->text())) != first) {
            ShowLanguageText(DifferentPasswordsText);
            return;
        }
        m_fields.cod = 1;
        m_fields.Chaine = first;
        closeDialog();
    }

    Frmrequete& m_fields;
    forms::PictureBox* m_picture = nullptr;
    forms::Label* m_label = nullptr;
    QLineEdit* m_text1 = nullptr;
    QLineEdit* m_text2 = nullptr;
    bool m_doubleEntry = false;
};

}

Frmrequete& Frmrequete::instance()
{
    static Frmrequete prompt;
    return prompt;
}

void Frmrequete::Show()
{
    PromptWindow window(*this);
    window.applyInputs();
    window.showModal();
}

std::optional<base::Text> Frmrequete::ask(base::TextView caption, base::TextView initial, PromptEntry entry)
{
    Frmrequete& prompt = instance();
    prompt.legende1 = base::Text(caption);
    prompt.leno = base::Text(initial);
    prompt.pas = base::Text(entry.masked ? 1 : 0, '*');
    prompt.cod = entry.twice ? 1 : 0;
    prompt.Show();
    if (prompt.cod == 0)
        return std::nullopt;
    return prompt.Chaine;
}

}
