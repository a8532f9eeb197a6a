// The engine's headers come before Qt's: they use a namespace named like a Qt keyword.
#include "kiv/engine/engine.h"
#include "kiv/engine/restricted.h"
#include "kiv/engine/script_path.h"
#include "kiv/statements/shared/operand_reader.h"
#include "kiv/statements/flow/flow_statements.h"

#include "runwindow/engine_link.h"

#include "runwindow/run_window.h"
#include "common/message_box.h"
#include "runwindow/statements/web/browser_statements.h"
#include "runwindow/statements/web/html_editor_statement.h"
#include "runwindow/statements/buttons/button_statements.h"
#include "runwindow/statements/buttons/frame_statements.h"
#include "runwindow/statements/buttons/menu_toolbar_statements.h"
#include "runwindow/statements/buttons/panel_statements.h"
#include "runwindow/statements/buttons/tab_strip_statements.h"
#include "runwindow/statements/buttons/toolbar_statements.h"
#include "runwindow/statements/buttons/checkbox_statements.h"
#include "runwindow/statements/text/input_statements.h"
#include "runwindow/statements/text/label_statements.h"
#include "runwindow/statements/text/text_box_statements.h"
#include "runwindow/statements/lists/combo_statements.h"
#include "runwindow/statements/lists/image_combo_statements.h"
#include "runwindow/statements/lists/styled_list_statements.h"
#include "runwindow/statements/lists/list_box_statements.h"
#include "runwindow/statements/lists/checklist_statements.h"
#include "runwindow/statements/lists/colist_statements.h"
#include "runwindow/statements/lists/drive_statements.h"
#include "runwindow/statements/lists/file_statements.h"
#include "runwindow/statements/lists/folder_statements.h"
#include "runwindow/statements/views/grid_statements.h"
#include "runwindow/statements/views/tree_statements.h"
#include "runwindow/statements/views/list_view_statements.h"
#include "runwindow/statements/views/icon_view_statements.h"
#include "runwindow/statements/views/toolbox_bar_statements.h"
#include "runwindow/statements/window/box_statement.h"
#include "runwindow/statements/window/calculator_statement.h"
#include "runwindow/statements/window/menu_statement.h"
#include "runwindow/statements/window/message_statement.h"
#include "runwindow/statements/window/sheet_book_statement.h"
#include "runwindow/statements/window/page_statement.h"
#include "runwindow/statements/window/qaros_statement.h"
#include "runwindow/statements/images/bitmap_statement.h"
#include "runwindow/statements/images/imagedc_statement.h"
#include "runwindow/statements/images/imagedx_statement.h"
#include "runwindow/statements/images/objet_statement.h"
#include "runwindow/statements/layout/layout_statements.h"
#include "runwindow/statements/network/network_statements.h"
#include "runwindow/statements/richtext/autodoc_statement.h"
#include "runwindow/statements/richtext/code_editor_statements.h"
#include "runwindow/statements/richtext/rich_text_box_statements.h"
#include "runwindow/statements/richtext/rtf_statement.h"
#include "runwindow/statements/pictures/animation_statement.h"
#include "runwindow/statements/pictures/animegif_statement.h"
#include "runwindow/statements/pictures/image_statement.h"
#include "runwindow/statements/pictures/card_game.h"
#include "runwindow/statements/pictures/cartes_statement.h"
#include "runwindow/statements/pictures/imagebase_statement.h"
#include "runwindow/statements/pictures/imprimer_statement.h"
#include "runwindow/statements/pictures/transimg_statement.h"
#include "runwindow/statements/pictures/imagex_statement.h"
#include "runwindow/statements/pictures/objetx_statement.h"
#include "runwindow/statements/pictures/strimage_statement.h"
#include "runwindow/statements/pictures/album_statement.h"
#include "runwindow/statements/pictures/video_statement.h"
#include "runwindow/statements/pictures/vignette_statement.h"
#include "runwindow/statements/raytracer/raytracer_state.h"
#include "runwindow/statements/raytracer/raytracer_statements.h"
#include "runwindow/statements/sprites/deplacex_statement.h"
#include "runwindow/statements/sprites/interruption_statement.h"
#include "runwindow/statements/sprites/sprite_statement.h"
#include "runwindow/statements/drawing/clipboard_statement.h"
#include "runwindow/statements/drawing/coordinate_statements.h"
#include "runwindow/statements/drawing/couleur_statement.h"
#include "runwindow/statements/drawing/degrade_statement.h"
#include "runwindow/statements/drawing/dessine_statement.h"
#include "runwindow/statements/drawing/ecrire_statement.h"
#include "runwindow/statements/drawing/fractale_statement.h"
#include "runwindow/statements/input/joystick_statement.h"
#include "runwindow/statements/input/keyboard_statement.h"
#include "runwindow/statements/sound/audio_statement.h"
#include "runwindow/statements/sound/avi_statement.h"
#include "runwindow/statements/sound/midi_output.h"
#include "runwindow/statements/sound/midi_statement.h"
#include "runwindow/statements/sound/vocal_statement.h"
#include "runwindow/statements/sound/wav_statement.h"
#include "audio/snd_ctrl.h"
#include "runwindow/statements/drawing/framed_caption_statement.h"
#include "runwindow/statements/drawing/gdicoord_statement.h"
#include "runwindow/statements/drawing/gdiplus_statement.h"
#include "runwindow/statements/drawing/polygone_statement.h"
#include "runwindow/statements/drawing/jaugex_statement.h"
#include "runwindow/statements/drawing/line_statements.h"
#include "runwindow/statements/drawing/shape_statements.h"
#include "runwindow/statements/scene3d/face3d_statement.h"
#include "runwindow/statements/scene3d/objet3d_statement.h"
#include "runwindow/statements/scene3d/scene3d_state.h"
#include "runwindow/statements/scene3d/scene3d_statement.h"
#include "runwindow/statements/drawing/graphique_statement.h"
#include "runwindow/statements/drawing/filtre_statement.h"
#include "runwindow/statements/drawing/souris_statement.h"
#include "runwindow/statements/values/date_statements.h"
#include "runwindow/statements/values/drawn_bar_statements.h"
#include "runwindow/statements/values/gauge_statements.h"
#include "runwindow/statements/values/scroll_bar_statements.h"
#include "runwindow/statements/values/slider_statements.h"
#include "runwindow/statements/values/up_down_statements.h"

#include "gfx/fractal_renderer.h"

#include <cstring>

namespace runwindow {

namespace {

constexpr std::int32_t procedureTableSize = 384;
constexpr std::int32_t procedureEntrySize = 6;

// Sets every byte of a range of engine memory to 0; a range outside the blocks is left alone.
void clearCodeRange(kiv::Engine& engine, kiv::Address start, std::int32_t length)
{
    if (length <= 0)
        return;
    if (std::uint8_t* bytes = engine.blocks().data(start, length))
        std::memset(bytes, 0, static_cast<std::size_t>(length));
}

}

EngineInterpreter::EngineInterpreter(kiv::Engine& engine)
    : m_engine(engine)
{
    m_engine.ShowMessageBox = [](const std::string& text) {
        common::fmsgbox& box = common::fmsgbox::instance();
        box.lemes = text;
        box.Show();
    };
}

bool EngineInterpreter::programCounterSet() const
{
    return m_engine.ProgramCounter != 0;
}

bool EngineInterpreter::runFailedOrStopped() const
{
    return m_engine.ScriptError != 0 || m_engine.StopFlag == 1;
}

int EngineInterpreter::scriptError() const
{
    return m_engine.ScriptError;
}

void EngineInterpreter::runProcedure(std::int16_t key, std::int16_t argument)
{
    m_engine.RunProcedure(key, argument);
}

void EngineInterpreter::setScriptError(int code)
{
    m_engine.ScriptError = static_cast<std::int16_t>(code);
}

Interpreter::ErrorPlace EngineInterpreter::errorPlace() const
{
    if (m_engine.ScriptError == 0)
        return {};
    return { m_engine.ErrorProcKey, m_engine.ErrorAddress };
}

void EngineInterpreter::stopProgram()
{
    m_engine.ProgramCounter = 0;
}

void EngineInterpreter::snapshotProgram()
{
    m_engine.startRun();
}

void EngineInterpreter::rollBackProgram()
{
    kiv::EngineMemory& memory = m_engine.memory();
    const kiv::Address codeTop = m_engine.ProgramCodeTop;
    const std::int16_t procedureCount = m_engine.ProgramProcedureCount;
    if (memory.CodeAreaUsedEnd == codeTop)
        return;
    clearCodeRange(m_engine, codeTop, static_cast<std::int32_t>(memory.CodeAreaLimit - codeTop));
    memory.CodeAreaUsedEnd = codeTop;
    memory.CompiledProcedureCount = procedureCount;
    memory.LastProcedureKey = static_cast<std::int16_t>(procedureCount * 10);
    clearCodeRange(m_engine, kiv::ProcTableAddr + procedureEntrySize * procedureCount,
        procedureTableSize - procedureEntrySize * procedureCount);
}

void EngineInterpreter::closeRunResources()
{
    m_engine.closeRunResources();
}

void EngineInterpreter::reinitialiseRuntime()
{
    m_engine.InitRuntime();
}

Interpreter::ProcedureCall EngineInterpreter::closeHandler() const
{
    return { m_engine.CloseHandler.key, m_engine.CloseHandler.argument };
}

kiv::CommonMenuHandler& EngineInterpreter::commonMenuHandler()
{
    return m_engine.MenuHandler;
}

char EngineStatementIo::option()
{
    return kiv::StatementOperands(m_engine).option();
}

std::optional<std::vector<double>> EngineStatementIo::numbers(int count, bool truncate)
{
    if (!kiv::StatementOperands(m_engine).numbers(count, truncate))
        return std::nullopt;
    return std::vector<double>(m_engine.ArgValues.begin(), m_engine.ArgValues.begin() + count);
}

std::optional<double> EngineStatementIo::number()
{
    return kiv::StatementOperands(m_engine).number();
}

std::optional<std::string> EngineStatementIo::text()
{
    return kiv::StatementOperands(m_engine).text();
}

bool EngineStatementIo::storeNumber(double value)
{
    return kiv::StatementOperands(m_engine).storeNumber(value);
}

bool EngineStatementIo::storeText(const std::string& value)
{
    return kiv::StatementOperands(m_engine).storeTextResult(value);
}

bool EngineStatementIo::storeTextAppended(const std::string& tail)
{
    const auto target = kiv::StatementOperands(m_engine).textVariable();
    if (!target)
        return false;
    m_engine.StoreStrResult(m_engine.GetStrVar(target->slot, target->alias) + tail);
    return m_engine.ScriptError == 0;
}

bool EngineStatementIo::refusedInRestrictedMode()
{
    return kiv::refusedInRestrictedMode(m_engine);
}

bool EngineStatementIo::inRestrictedMode() const
{
    return m_engine.RestrictedMode == 1;
}

std::string EngineStatementIo::runningProgramPath() const
{
    return m_engine.RunningProgramPath;
}

std::filesystem::path EngineStatementIo::filePath(std::string_view text) const
{
    return kiv::scriptPath(m_engine, text);
}

std::string EngineStatementIo::numberShown(double value) const
{
    return m_engine.numberText(value);
}

int EngineStatementIo::numberDecimals() const
{
    return m_engine.NumberTextDecimals;
}

double EngineStatementIo::angleToRadians() const
{
    return m_engine.AngleToRadians;
}

void EngineStatementIo::runAfterStatement(std::int16_t key, std::int16_t argument)
{
    kiv::callProcedure(m_engine, key, argument);
}

void registerRunWindowStatements(kiv::Engine& engine)
{
    auto on = [&engine](int opcode, auto run) {
        engine.registerStatement(opcode, [run](kiv::Engine& e) {
            auto* window = dynamic_cast<RunWindow*>(e.RunWindow);
            if (!window) {
                e.fail(1);
                return;
            }
            EngineStatementIo io(e);
            run(io, *window);
        });
    };
    on(opcodePAGE, [](StatementIo& io, RunWindow& w) { execPage(io, w); });
    on(opcodeMENU, [](StatementIo& io, RunWindow& w) { execMenu(io, w); });
    on(opcodeBOX, [](StatementIo& io, RunWindow& w) { execBox(io, w); });
    on(opcodeQAROS, [](StatementIo& io, RunWindow& w) { execQaros(io, w); });
    on(opcodeCALCULATRICE, [](StatementIo& io, RunWindow& w) { execCalculator(io, w); });
    on(opcodeMESSAGE, [](StatementIo& io, RunWindow& w) { execMessage(io, w); });
    on(opcodeFEUILLE, [](StatementIo& io, RunWindow& w) { execSheetBook(io, w); });
    on(opcodeIMAGE, [](StatementIo& io, RunWindow& w) { execImage(io, w); });
    on(opcodeOBJETX, [](StatementIo& io, RunWindow& w) { execObjetX(io, w); });
    on(opcodeIMAGEX, [](StatementIo& io, RunWindow& w) { execImageX(io, w); });
    on(opcodeVIGNETTE, [](StatementIo& io, RunWindow& w) { execVignette(io, w); });
    on(opcodeIMAGEDX, [](StatementIo& io, RunWindow& w) { execImageDx(io, w); });
    on(opcodeOBJET, [](StatementIo& io, RunWindow& w) { execObjet(io, w); });
    on(opcodeSTRIMAGE, [](StatementIo& io, RunWindow& w) { execStrImage(io, w, false); });
    on(opcodeFSTRIMAGE, [](StatementIo& io, RunWindow& w) { execStrImage(io, w, true); });
    on(opcodeALBUM, [](StatementIo& io, RunWindow& w) { execAlbum(io, w, false); });
    on(opcodeFALBUM, [](StatementIo& io, RunWindow& w) { execAlbum(io, w, true); });
    on(opcodeANIMEGIF, [](StatementIo& io, RunWindow& w) { execAnimeGif(io, w, false); });
    on(opcodeFANIMEGIF, [](StatementIo& io, RunWindow& w) { execAnimeGif(io, w, true); });
    on(opcodeANIMATION, [](StatementIo& io, RunWindow& w) { execAnimation(io, w, false); });
    on(opcodeFANIMATION, [](StatementIo& io, RunWindow& w) { execAnimation(io, w, true); });
    on(opcodeVIDEO, [](StatementIo& io, RunWindow& w) { execVideo(io, w); });
    on(opcodeSPRITE, [](StatementIo& io, RunWindow& w) { execSprite(io, w); });
    on(opcodeDEPLACEX, [](StatementIo& io, RunWindow& w) { execDeplacex(io, w); });
    on(opcodeINTERRUPTION, [](StatementIo& io, RunWindow& w) { execInterruption(io, w); });
    on(opcodeLABEL, [](StatementIo& io, RunWindow& w) { execLabel(io, w, Layer::Sheet); });
    on(opcodeFLABEL, [](StatementIo& io, RunWindow& w) { execLabel(io, w, Layer::Fixed); });
    on(opcodeNAVIGATEUR, [](StatementIo& io, RunWindow& w) { execBrowser(io, w, Layer::Sheet); });
    on(opcodeFNAVIGATEUR, [](StatementIo& io, RunWindow& w) { execBrowser(io, w, Layer::Fixed); });
    on(opcodeWYSIWYG, [](StatementIo& io, RunWindow& w) { execWysiwyg(io, w); });
    on(opcodeSAISIE, [](StatementIo& io, RunWindow& w) { execInputBox(io, w, Layer::Sheet); });
    on(opcodeFSAISIE, [](StatementIo& io, RunWindow& w) { execInputBox(io, w, Layer::Fixed); });
    on(opcodeTEXTE, [](StatementIo& io, RunWindow& w) { execTextBox(io, w, Layer::Sheet); });
    on(opcodeFTEXTE, [](StatementIo& io, RunWindow& w) { execTextBox(io, w, Layer::Fixed); });
    on(opcodeCOMBO, [](StatementIo& io, RunWindow& w) { execCombo(io, w, Layer::Sheet); });
    on(opcodeFCOMBO, [](StatementIo& io, RunWindow& w) { execCombo(io, w, Layer::Fixed); });
    on(opcodeIMAGEL, [](StatementIo& io, RunWindow& w) { execImageCombo(io, w, Layer::Sheet); });
    on(opcodeLISTE2, [](StatementIo& io, RunWindow& w) { execStyledList(io, w, Layer::Sheet); });
    on(opcodeFLISTE2, [](StatementIo& io, RunWindow& w) { execStyledList(io, w, Layer::Fixed); });
    on(opcodeFIMAGEL, [](StatementIo& io, RunWindow& w) { execImageCombo(io, w, Layer::Fixed); });
    on(opcodeLISTE, [](StatementIo& io, RunWindow& w) { execListBox(io, w, Layer::Sheet); });
    on(opcodeFLISTE, [](StatementIo& io, RunWindow& w) { execListBox(io, w, Layer::Fixed); });
    on(opcodeLSTCASE, [](StatementIo& io, RunWindow& w) { execCheckList(io, w, Layer::Sheet); });
    on(opcodeFLSTCASE, [](StatementIo& io, RunWindow& w) { execCheckList(io, w, Layer::Fixed); });
    on(opcodeLECTEUR, [](StatementIo& io, RunWindow& w) { execDriveList(io, w, Layer::Sheet); });
    on(opcodeFLECTEUR, [](StatementIo& io, RunWindow& w) { execDriveList(io, w, Layer::Fixed); });
    on(opcodeREPERTOIRE, [](StatementIo& io, RunWindow& w) { execFolderList(io, w, Layer::Sheet); });
    on(opcodeFREPERTOIRE, [](StatementIo& io, RunWindow& w) { execFolderList(io, w, Layer::Fixed); });
    on(opcodeFICHIER, [](StatementIo& io, RunWindow& w) { execFileList(io, w, Layer::Sheet); });
    on(opcodeFFICHIER, [](StatementIo& io, RunWindow& w) { execFileList(io, w, Layer::Fixed); });
    on(opcodeCOLISTE, [](StatementIo& io, RunWindow& w) { execMultiColumnList(io, w, Layer::Sheet); });
    on(opcodeFCOLISTE, [](StatementIo& io, RunWindow& w) { execMultiColumnList(io, w, Layer::Fixed); });
    on(opcodeCOLLECTION, [](StatementIo& io, RunWindow& w) { execTreeView(io, w, Layer::Sheet); });
    on(opcodeFCOLLECTION, [](StatementIo& io, RunWindow& w) { execTreeView(io, w, Layer::Fixed); });
    on(opcodeCLASSEUR, [](StatementIo& io, RunWindow& w) { execListView(io, w, Layer::Sheet); });
    on(opcodeBARRE, [](StatementIo& io, RunWindow& w) { execToolboxBar(io, w, Layer::Sheet); });
    on(opcodeFBARRE, [](StatementIo& io, RunWindow& w) { execToolboxBar(io, w, Layer::Fixed); });
    on(opcodeFCLASSEUR, [](StatementIo& io, RunWindow& w) { execListView(io, w, Layer::Fixed); });
    on(opcodeBUREAU, [](StatementIo& io, RunWindow& w) { execIconView(io, w, Layer::Sheet); });
    on(opcodeFBUREAU, [](StatementIo& io, RunWindow& w) { execIconView(io, w, Layer::Fixed); });
    on(opcodeGRILLE, [](StatementIo& io, RunWindow& w) { execGrid(io, w, Layer::Sheet); });
    on(opcodeFGRILLE, [](StatementIo& io, RunWindow& w) { execGrid(io, w, Layer::Fixed); });
    on(opcodeCOMMANDE, [](StatementIo& io, RunWindow& w) { execButton(io, w, Layer::Sheet); });
    on(opcodeFCOMMANDE, [](StatementIo& io, RunWindow& w) { execButton(io, w, Layer::Fixed); });
    on(opcodeONGLET, [](StatementIo& io, RunWindow& w) { execTabStrip(io, w, Layer::Sheet); });
    on(opcodeFONGLET, [](StatementIo& io, RunWindow& w) { execTabStrip(io, w, Layer::Fixed); });
    on(opcodeFRAME, [](StatementIo& io, RunWindow& w) { execFrame(io, w, Layer::Sheet); });
    on(opcodeFFRAME, [](StatementIo& io, RunWindow& w) { execFrame(io, w, Layer::Fixed); });
    on(opcodeBORDURE, [](StatementIo& io, RunWindow& w) { execPanel(io, w, Layer::Sheet); });
    on(opcodeFBORDURE, [](StatementIo& io, RunWindow& w) { execPanel(io, w, Layer::Fixed); });
    on(opcodeICONE, [](StatementIo& io, RunWindow& w) { execToolbar(io, w, Layer::Sheet); });
    on(opcodeFICONE, [](StatementIo& io, RunWindow& w) { execToolbar(io, w, Layer::Fixed); });
    on(opcodeICONEX, [](StatementIo& io, RunWindow& w) { execMenuToolbar(io, w, Layer::Sheet); });
    on(opcodeFICONEX, [](StatementIo& io, RunWindow& w) { execMenuToolbar(io, w, Layer::Fixed); });
    on(opcodeCASE, [](StatementIo& io, RunWindow& w) { execChoice(io, w, ChoiceKind::CheckBox, Layer::Sheet); });
    on(opcodeFCASE, [](StatementIo& io, RunWindow& w) { execChoice(io, w, ChoiceKind::CheckBox, Layer::Fixed); });
    on(opcodeOPTION, [](StatementIo& io, RunWindow& w) { execChoice(io, w, ChoiceKind::OptionButton, Layer::Sheet); });
    on(opcodeFOPTION, [](StatementIo& io, RunWindow& w) { execChoice(io, w, ChoiceKind::OptionButton, Layer::Fixed); });
    on(opcodeJAUGE2, [](StatementIo& io, RunWindow& w) { execDrawnBar(io, w, Layer::Sheet); });
    on(opcodeFJAUGE2, [](StatementIo& io, RunWindow& w) { execDrawnBar(io, w, Layer::Fixed); });
    on(opcodeSCROLLH, [](StatementIo& io, RunWindow& w) { execScrollBar(io, w, Qt::Horizontal, Layer::Sheet); });
    on(opcodeSCROLLV, [](StatementIo& io, RunWindow& w) { execScrollBar(io, w, Qt::Vertical, Layer::Sheet); });
    on(opcodeFSCROLLH, [](StatementIo& io, RunWindow& w) { execScrollBar(io, w, Qt::Horizontal, Layer::Fixed); });
    on(opcodeFSCROLLV, [](StatementIo& io, RunWindow& w) { execScrollBar(io, w, Qt::Vertical, Layer::Fixed); });
    on(opcodeBOUTONH, [](StatementIo& io, RunWindow& w) { execUpDown(io, w, UpDownFamily::WithWidth, Layer::Sheet); });
    on(opcodeFBOUTONH, [](StatementIo& io, RunWindow& w) { execUpDown(io, w, UpDownFamily::WithWidth, Layer::Fixed); });
    on(opcodeBOUTONV, [](StatementIo& io, RunWindow& w) { execUpDown(io, w, UpDownFamily::HeightOnly, Layer::Sheet); });
    on(opcodeFBOUTONV, [](StatementIo& io, RunWindow& w) { execUpDown(io, w, UpDownFamily::HeightOnly, Layer::Fixed); });
    on(opcodeJAUGE, [](StatementIo& io, RunWindow& w) { execGauge(io, w, Layer::Sheet); });
    on(opcodeFJAUGE, [](StatementIo& io, RunWindow& w) { execGauge(io, w, Layer::Fixed); });
    on(opcodeSLIDER, [](StatementIo& io, RunWindow& w) { execSlider(io, w, Layer::Sheet); });
    on(opcodeFSLIDER, [](StatementIo& io, RunWindow& w) { execSlider(io, w, Layer::Fixed); });
    on(opcodeCALENDRIER, [](StatementIo& io, RunWindow& w) { execDate(io, w, DateKind::Calendar, Layer::Sheet); });
    on(opcodeFCALENDRIER, [](StatementIo& io, RunWindow& w) { execDate(io, w, DateKind::Calendar, Layer::Fixed); });
    on(opcodeDATE, [](StatementIo& io, RunWindow& w) { execDate(io, w, DateKind::Picker, Layer::Sheet); });
    on(opcodeFDATE, [](StatementIo& io, RunWindow& w) { execDate(io, w, DateKind::Picker, Layer::Fixed); });
    on(opcodeLIGNE, [](StatementIo& io, RunWindow& w) { execLine(io, w, Layer::Sheet); });
    on(opcodeFLIGNE, [](StatementIo& io, RunWindow& w) { execLine(io, w, Layer::Fixed); });
    on(opcodeCADRE, [](StatementIo& io, RunWindow& w) { execShape(io, w, Layer::Sheet); });
    on(opcodeFCADRE, [](StatementIo& io, RunWindow& w) { execShape(io, w, Layer::Fixed); });
    on(opcodeDESSINE, [](StatementIo& io, RunWindow& w) { execDessine(io, w); });
    on(opcodePOLYGONE, [](StatementIo& io, RunWindow& w) { execPolygone(io, w); });
    on(opcodeDEGRADE, [](StatementIo& io, RunWindow& w) { execDegrade(io, w); });
    on(opcodeCOULEUR, [](StatementIo& io, RunWindow& w) { execCouleur(io, w); });
    on(opcodeMODECOORD, [](StatementIo& io, RunWindow& w) { execModeCoord(io, w); });
    on(opcodeQUADRILLAGE, [](StatementIo& io, RunWindow& w) { execQuadrillage(io, w); });
    on(opcodeECRIRE, [](StatementIo& io, RunWindow& w) { execEcrire(io, w); });
    on(opcodeGDICOORD, [](StatementIo& io, RunWindow& w) { execGdiCoord(io, w); });
    on(opcodeGDIPLUS, [](StatementIo& io, RunWindow& w) { execGdiPlus(io, w); });
    on(opcodeFRACTALE, [](StatementIo& io, RunWindow& w) { execFractale(io, w); });
    engine.registerRunResource({ [] { fractalParams().resetDefaults(); }, [] { fractalParams().resetDefaults(); }, {} });
    on(opcodeJAUGEX, [](StatementIo& io, RunWindow& w) { execJaugex(io, w); });
    on(opcodeCLIPBOARD, [](StatementIo& io, RunWindow& w) { execClipboard(io, w); });
    on(opcodeIMAGEDC, [](StatementIo& io, RunWindow& w) { execImageDc(io, w); });
    on(opcodeBITMAP, [](StatementIo& io, RunWindow& w) { execBitmap(io, w); });
    on(opcodeSOURIS, [](StatementIo& io, RunWindow& w) { execSouris(io, w); });
    on(opcodeTRANSIMG, [](StatementIo& io, RunWindow& w) { execTransimg(io, w); });
    engine.registerRunResource({ [] { transimgJpegQuality() = 75; }, {}, {} });
    on(opcodeFILTRE, [](StatementIo& io, RunWindow& w) { execFiltre(io, w); });
    on(opcodeIMPRIMER, [](StatementIo& io, RunWindow& w) { execImprimer(io, w); });
    on(opcodeCARTES, [](StatementIo& io, RunWindow& w) { execCartes(io, w); });
    engine.registerRunResource({ [] { cardGame().reset(); }, {}, {} });
    on(opcodeGRAPHIQUE, [](StatementIo& io, RunWindow& w) { execGraphique(io, w); });
    on(opcodeIMAGEBASE, [](StatementIo& io, RunWindow& w) { execImageBase(io, w); });
    on(opcodeVIRTUEL, [](StatementIo& io, RunWindow& w) { execVirtuel(io, w); });
    engine.registerRunResource({ [] { framedCaptions().font = CaptionFont {}; }, {}, {} });
    on(opcodeEDITEUR, [](StatementIo& io, RunWindow& w) { execRichTextBox(io, w, Layer::Sheet); });
    on(opcodeFEDITEUR, [](StatementIo& io, RunWindow& w) { execRichTextBox(io, w, Layer::Fixed); });
    on(opcodeRTF, [](StatementIo& io, RunWindow& w) { execRtf(io, w); });
    on(opcodeSCRIPT, [](StatementIo& io, RunWindow& w) { execCodeEditor(io, w, Layer::Sheet); });
    on(opcodeFSCRIPT, [](StatementIo& io, RunWindow& w) { execCodeEditor(io, w, Layer::Fixed); });
    on(opcodeAUTODOC, [](StatementIo& io, RunWindow& w) { execAutodoc(io, w); });
    on(opcodeWAV, [](StatementIo& io, RunWindow& w) { execWav(io, w); });
    engine.registerRunResource({ {}, {}, [] {
        audio::SndStop();
        audio::SndClose();
    } });
    on(opcodeMIDI, [](StatementIo& io, RunWindow& w) { execMidi(io, w); });
    on(opcodeAUDIO, [](StatementIo& io, RunWindow& w) { execAudio(io, w); });
    on(opcodeVOCAL, [](StatementIo& io, RunWindow& w) { execVocal(io, w); });
    on(opcodeAVI, [](StatementIo& io, RunWindow& w) { execAvi(io, w); });
    on(opcodeJOYSTICK, [](StatementIo& io, RunWindow& w) { execJoystick(io, w); });
    on(opcodeCLAVIER, [](StatementIo& io, RunWindow& w) { execKeyboard(io, w); });
    engine.registerRunResource({ [] { clearKeyValues(); }, {}, {} });
    engine.registerRunResource({ {}, {}, [] { closeAviRecording(); } });
    engine.registerRunResource({ [] { midiOutput().channelNotes = {}; }, [] { midiOutput().open = false; }, [] {
        MidiOutput& midi = midiOutput();
        midi.switchOutput(0);
        for (int c = 1; c <= 8; ++c)
            if (midi.channelNotes[c] > 0)
                midi.releaseNote(c);
    } });
    registerLayoutStatements(engine);
    registerNetworkStatements(engine);
    on(opcodeSCENE3D, [](StatementIo& io, RunWindow& w) { execScene3D(io, w); });
    on(opcodeOBJET3D, [](StatementIo& io, RunWindow& w) { execObjet3D(io, w); });
    on(opcodeFACE3D, [](StatementIo& io, RunWindow& w) { execFace3D(io, w); });
    engine.registerRunResource({ [] { scene3DState().resetForRun(); }, {}, [] {
                                    if (scene3DState().open())
                                        scene3DState().close();
                                } });
    on(opcodeSCENE3R, [](StatementIo& io, RunWindow& w) { execScene3r(io, w); });
    on(opcodeMATIERE3R, [](StatementIo& io, RunWindow& w) { execMatiere3r(io, w); });
    on(opcodeSPOT3R, [](StatementIo& io, RunWindow& w) { execSpot3r(io, w); });
    on(opcodeTEXTURE3R, [](StatementIo& io, RunWindow& w) { execTexture3r(io, w); });
    on(opcodeSPHERE3R, [](StatementIo& io, RunWindow& w) { execSphere3r(io, w); });
    on(opcodeCYLINDRE3R, [](StatementIo& io, RunWindow& w) { execCylindre3r(io, w); });
    on(opcodePOLYEDRE3R, [](StatementIo& io, RunWindow& w) { execPolyedre3r(io, w); });
    on(opcodeOBJET3R, [](StatementIo& io, RunWindow& w) { execObjet3r(io, w); });
    engine.registerRunResource({ [] { raytrace::initialiseRayTracerRun(); }, {}, {} });
}

}
