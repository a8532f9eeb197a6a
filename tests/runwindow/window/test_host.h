#pragma once

// A host of the statement families without a run window, for tests of one family: a form with
// element 0 of every control array, a sheet on a viewport, the run states, the input, the media
// and the folders of a run. The procedures a statement runs are recorded, not run. It is also
// the engine's window, so that a Kiv program's family statements reach it (host_program.h).
//
//   TestHost host;
//   execGrid(io, host, Layer::Sheet);

#include "kiv/engine/script_window.h"

#include "runwindow/attachment_controls.h"
#include "runwindow/control_pool.h"
#include "runwindow/control_templates.h"
#include "runwindow/input/joystick_poll.h"
#include "runwindow/input/key_input.h"
#include "runwindow/input/mouse_input.h"
#include "runwindow/input/script_timers.h"
#include "runwindow/sheet_pages.h"
#include "runwindow/statements/family_state.h"
#include "runwindow/statements/lists/colist_statements.h"
#include "runwindow/statements/pictures/image_objects.h"
#include "runwindow/statements/sheet_protocol.h"
#include "runwindow/statements/sound/speech_player.h"
#include "runwindow/statements/statement_host.h"

#include "forms/form.h"
#include "media/media_player.h"

#include <QCoreApplication>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace runwindow::test {

class TestHost : public StatementHost, public kiv::ScriptWindow, private ControlArrays {
public:
    // The sheet's size in pixels, as a program's first page statement gives it.
    explicit TestHost(QSize sheetSize = { 640, 480 })
    {
        m_form.setScaleMode(forms::ScaleMode::Pixels);
        m_viewport = createTemplate(ControlClass::PictureBox, m_form.client());
        m_form.adopt(m_viewport, "Visual");
        m_sheet = createTemplate(ControlClass::PictureBox, m_viewport);
        m_form.adopt(m_sheet, "Feuille");
        for (forms::Control* c : { m_viewport, m_sheet }) {
            runwindow::setProperty(c, "BorderStyle", 0);
            runwindow::setProperty(c, "ScaleMode", 3);
            c->setVisible(true);
        }
        m_form.resize(sheetSize);
        m_viewport->resize(sheetSize);
        m_sheet->resize(sheetSize);
        for (int k = 0; k < controlKindCount; ++k) {
            const ControlKindInfo info = *controlKindInfo(k);
            QWidget* container = info.layer == Layer::Sheet ? static_cast<QWidget*>(m_sheet) : m_form.client();
            if (forms::Control* c = createTemplate(info.controlClass, container)) {
                m_form.adopt(c, std::string(info.arrayName), 0);
                c->setTag("0:0");
                applyDesignSettings(k, *c);
            }
        }
        // Image objects start black, 855 twips a side.
        if (forms::Control* imageObject = element(imageObjectKind, 0)) {
            imageObject->setBackColor(0);
            imageObject->resizeNow(QSize(57, 57));
        }
        buildMultiColumnLists(*this);
    }

    // The procedures run by key and argument ("key:argument") and by handler tag, in order.
    std::vector<std::string> procedures;
    bool running = true;
    bool failedOrStopped = false;
    bool activated = true;
    std::string messagePanel;
    std::filesystem::path install;
    std::filesystem::path print;

    int ensureElement(int kind, int n) override { return m_pool.ensureElement(kind, n); }
    forms::Control* element(int kind, int index) const override
    {
        const auto info = controlKindInfo(kind);
        return info ? m_form.control(info->arrayName, index) : nullptr;
    }
    forms::Control* ensuredElement(int kind, int n) override { return element(kind, ensureElement(kind, n)); }
    ControlPool& pool() override { return m_pool; }
    const ControlPool& pool() const override { return m_pool; }
    int controlUpperBound(std::string_view array) override { return std::max(0, m_form.controlArray(array).count() - 1); }
    std::optional<std::string> controlText(std::string_view array, int element, std::string_view property) override
    {
        const forms::Control* c = m_form.control(array, element);
        if (!c || !c->hasProperty(property))
            return std::nullopt;
        return c->property(property).toText().bytes();
    }
    bool setControlText(std::string_view array, int element, std::string_view property, std::string_view text) override
    {
        forms::Control* c = m_form.control(array, element);
        return c && c->hasProperty(property) && c->setProperty(property, base::Text(text));
    }
    // The message panel's text, as the last statement showed it.
    void showMessagePanel(std::string_view text) override { messagePanel = text; }
    // Rich texts and pictures are loaded into the controls as the window loads them.
    bool setControlPicture(std::string_view array, int element, const base::FileDescriptor& file, const std::filesystem::path& name) override
    {
        return loadPictureInto(*this, array, element, file, name);
    }
    bool loadRichText(std::string_view array, int element, const base::FileDescriptor& file, const std::filesystem::path& name) override
    {
        return loadRichTextInto(*this, array, element, file, name);
    }

    forms::Control* namedControl(std::string_view name, int index = -1) const override { return m_form.control(name, index); }
    void adoptControl(forms::Control& control, std::string name, int index) override { m_form.adopt(&control, std::move(name), index); }
    QWidget* clientArea() const override { return m_form.client(); }
    forms::PictureSurface& drawingSurface() override { return m_form.surface(); }
    void repaintWindow() override { m_form.update(); }
    forms::Control& windowControl() override { return m_form; }
    SpeechPlayer& speechPlayer() override
    {
        if (!m_speaker)
            m_speaker = std::make_unique<SpeechPlayer>();
        return *m_speaker;
    }

    SheetPages& pages() override { return m_pages; }
    const SheetPages& pages() const override { return m_pages; }
    // The sheet cut into pages of the viewport's width, as a program's page statement cuts it,
    // and one of them shown as the window shows it.
    void showPage(int page, int pageCount)
    {
        m_pages.pageCount = static_cast<std::int16_t>(pageCount);
        m_pages.pageWidth = m_viewport->width();
        m_pages.pageWidthCells = m_viewport->width() / 8;
        m_pages.currentPage = 1;
        m_pages.pageOffset = 0;
        m_sheet->resizeNow(QSize(m_pages.pageWidth * pageCount, m_sheet->height()));
        m_pages.makeCurrent(page);
        m_sheet->move(-m_pages.pageOffset, 0);
    }
    forms::Control* sheet() const override { return m_sheet; }
    forms::Control* viewport() const override { return m_viewport; }
    bool firstActivationDone() const override { return activated; }
    void hideMessagePanel() override { messagePanel.clear(); }

    FamilyStates& familyStates() override { return m_familyStates; }
    bool programRunning() const override { return running; }
    bool runFailedOrStopped() const override { return failedOrStopped; }
    void pumpMessages() override { QCoreApplication::processEvents(); }
    void pumpIfInputWaiting() override { QCoreApplication::processEvents(); }
    void runEventProcedure(int key, int argument) override { procedures.push_back(std::to_string(key) + ":" + std::to_string(argument)); }
    void runTagProcedure(base::TextView tag) override { procedures.emplace_back(tag.bytes()); }
    // No procedure runs while a statement does; nothing is dragged without the window.
    bool eventProcedureRunning() const override { return false; }
    void dragObject(forms::Control&, Dragged, int, int, double, double) override { }
    void releaseDraggedObject() override { }

    KeyInput& keys() override { return m_keys; }
    MouseInput& mouse() override { return m_mouse; }
    JoystickState& joystick() override { return m_joystick; }
    JoystickDevice& joystickDevice() override { return m_joystickDevice; }
    RunTimers& timers() override { return m_timers; }
    media::MediaPlayer& mediaPlayer() override
    {
        if (!m_mediaPlayer)
            m_mediaPlayer = std::make_unique<media::MediaPlayer>(media::MediaPlayer::Output::Device);
        return *m_mediaPlayer;
    }

    const std::filesystem::path& installFolder() const override { return install; }

    const std::filesystem::path& printFile() const override { return print; }

private:
    int elementCount(int kind) const override
    {
        const auto info = controlKindInfo(kind);
        return info ? const_cast<forms::Form&>(m_form).controlArray(info->arrayName).count() : 0;
    }
    bool createElement(int kind, int index) override
    {
        const auto info = controlKindInfo(kind);
        return info && m_form.controlArray(info->arrayName).load(index) != nullptr;
    }

    forms::Form m_form;
    forms::Control* m_viewport = nullptr;
    forms::Control* m_sheet = nullptr;
    ControlPool m_pool { *this };
    SheetPages m_pages;
    FamilyStates m_familyStates;
    KeyInput m_keys;
    MouseInput m_mouse;
    JoystickState m_joystick;
    JoystickDevice m_joystickDevice;
    RunTimers m_timers { m_form };
    std::unique_ptr<SpeechPlayer> m_speaker;
    std::unique_ptr<media::MediaPlayer> m_mediaPlayer;
};

}
