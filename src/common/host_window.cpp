/*
 * Creates the one host window on first use and keeps it in hostWindow until Unload or the end of
 * the application. Its icon sheets are decoded on another thread if readPicturesAhead was called
 * first, otherwise in the constructor, which fills the image lists and the controls' icons from
 * them. Load then adds the tray icon when HostWindowEnabled is 1. encodemp3 runs the encoder,
 * whose reports pass through EncoderProgress to the display that Mp3ProgressTarget selects.
 */
#include "common/host_window.h"

#include "audio/mp3_encoder.h"
#include "common/pending_messages.h"
#include "common/tray_icon.h"
#include "common/user_messages.h"
#include "controls/image_lists.h"
#include "forms/control.h"
#include "forms/picture_box.h"

#include <QCursor>
#include <QDate>
#include <QMenu>

#include <cmath>
#include <future>
#include <system_error>
#include <vector>

// Stands outside the namespace because Q_INIT_RESOURCE cannot be used inside one.
static void initialiseIconResources()
{
    Q_INIT_RESOURCE(common_icons);
}

namespace common {

namespace {

// Null before the first instance() and again after Unload.
frmTol* hostWindow = nullptr;

// The pictures of the shared image lists, cut from their two sheets.
struct IconSheets {
    std::vector<QImage> small;
    std::vector<QImage> large;
};

// The first count pictures of a sheet where they stand side by side, row after
// row, in the format a pixmap of the whole sheet would hold them.
std::vector<QImage> cutSheet(const QImage& sheet, QSize size, int count)
{
    const QImage pixels = sheet.convertToFormat(sheet.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    std::vector<QImage> pictures;
    // On a sheet 160 wide with 16-pixel pictures there are 10 per row, so index 23 lies at column
    // 3, row 2, that is at (48, 32). A sheet that failed to load has width 0, perRow is 0 and no
    // picture is cut.
    const int perRow = pixels.width() / size.width();
    for (int index = 0; perRow > 0 && index < count; ++index) {
        const QPoint place((index % perRow) * size.width(), (index / perRow) * size.height());
        // A sheet with too few rows gives fewer pictures than count.
        if (place.y() + size.height() > pixels.height())
            break;
        pictures.push_back(pixels.copy(QRect(place, size)));
    }
    return pictures;
}

// Works on QImage alone, since it may run on a thread other than the GUI's, where pixmaps must not
// be made; imageListOf converts them later.
IconSheets readIconSheets()
{
    return { cutSheet(QImage(QStringLiteral(":/icons/small.png")), QSize(16, 16), frmTol::SmallIconCount),
        cutSheet(QImage(QStringLiteral(":/icons/large.png")), QSize(32, 32), frmTol::LargeIconCount) };
}

ImageList imageListOf(const std::vector<QImage>& pictures, QSize size)
{
    ImageList list(size);
    for (const QImage& picture : pictures)
        list.add(QPixmap::fromImage(picture, Qt::NoFormatConversion));
    return list;
}

std::shared_future<IconSheets>& sheetsReadAhead()
{
    // Not valid until readPicturesAhead starts a read, and emptied again by the constructor.
    static std::shared_future<IconSheets> sheets;
    return sheets;
}

// The system's MP3 encoder at the host window's settings (44100 Hz, 192 kbit/s).
class LameEncoder final : public Mp3Encoder {
public:
    bool Encode(const std::filesystem::path& wav, const std::filesystem::path& mp3, const Progress& progress) override
    {
        return audio::encodeMp3(wav, mp3, {}, [&progress](std::int64_t done, std::int64_t total, bool& cancel) {
            // Calling an empty Progress would throw. The counts are halved while still 64 bits
            // wide and only then narrowed to 32.
            if (progress)
                progress(std::int32_t(done / 2), std::int32_t(total / 2), cancel);
        });
    }
};

}

void frmTol::readPicturesAhead()
{
    initialiseIconResources();
    // A second call, or one made after the window exists, starts nothing. launch::async forces a
    // real thread, where the default could defer the work until get().
    if (!hostWindow && !sheetsReadAhead().valid())
        sheetsReadAhead() = std::async(std::launch::async, readIconSheets).share();
}

frmTol& frmTol::instance()
{
    static bool cleanUpRegistered = false;
    // Registered once, though Unload may lead to several windows; deleting a null hostWindow does
    // nothing.
    if (!cleanUpRegistered) {
        // The window goes before the application does.
        qAddPostRoutine([] {
            delete hostWindow;
            hostWindow = nullptr;
        });
        cleanUpRegistered = true;
    }
    if (!hostWindow) {
        // Assigned before Load, so an instance() call made while Load runs pending messages gets
        // this window instead of building a second.
        hostWindow = new frmTol;
        hostWindow->Load();
    }
    return *hostWindow;
}

void frmTol::Unload()
{
    if (!hostWindow)
        return;
    // The icon is removed while the window it belongs to still exists.
    TrayIcon().DeleteIcon(1);
    runPendingMessages();
    RestoreTrayWindowProc(*hostWindow);
    delete hostWindow;
    hostWindow = nullptr;
}

frmTol::frmTol()
    : m_encoder(std::make_unique<LameEncoder>())
{
    initialiseIconResources();
    setName("frmTol");
    setObjectName(QStringLiteral("frmTol"));
    setCaption("Kiv");
    setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint);
    setScaleMode(forms::ScaleMode::Pixels);
    setBackColor(0xEEEEEE);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(8.25);
    setFont(font);

    // get() waits for the reading thread if it has not finished.
    const IconSheets sheets = sheetsReadAhead().valid() ? sheetsReadAhead().get() : readIconSheets();
    // Lets go of the decoded sheets; a window created after Unload reads them again.
    sheetsReadAhead() = {};
    ImageList1 = imageListOf(sheets.small, QSize(16, 16));
    ImageList3 = imageListOf(sheets.large, QSize(32, 32));
    for (int n = 1; n <= SmallIconCount; ++n)
        controls::setSmallIcon(n, ImageList1.ListImages(n).toImage());
    for (int n = 1; n <= LargeIconCount; ++n)
        controls::setLargeIcon(n, ImageList3.ListImages(n).toImage());
    Picture20 = add<forms::PictureBox>("Picture20");
    Picture20->setProperty("BorderStyle", 0);
    Picture20->setProperty("AutoRedraw", true);
    Picture20->setBackColor(0xFFFFFF);
    Picture20->resize(170, 170);
    Picture20->cls();
    Picture20->setVisible(false);
    Image100 = QIcon(QStringLiteral(":/icons/tray.png"));

    // The window owns the menu and the menu its actions, so none of them is deleted by hand.
    mnupopup = new QMenu(this);
    mnupopup->setObjectName(QStringLiteral("mnupopup"));
    Titre = mnupopup->addAction(QString());
    Titre->setObjectName(QStringLiteral("Titre"));
    ivisible = mnupopup->addAction(QStringLiteral("Visible"));
    ivisible->setObjectName(QStringLiteral("ivisible"));
    ivisible->setVisible(false);
}

frmTol::~frmTol() = default;

void frmTol::Load()
{
    EncodingFlag = false;
    if (HostWindowEnabled != 1)
        return;

    mnupopup->setTitle(qttext::toQString(languageText(1)));
    Titre->setText(QStringLiteral("Qar OS Ziriz %1").arg(QDate::currentDate().year(), 4, 10, QChar('0')));
    runPendingMessages();
    setTag("QAR OS Ziriz");
    runPendingMessages();

    SubclassTrayWindow(*this);
    runPendingMessages();

    clsTaskBar& tray = TrayIcon();
    // The tray gets its window before the icon is added. The number 1 is the one Unload passes to
    // DeleteIcon.
    tray.setHwnd(this);
    tray.AddIcon(Image100, 1);
    tray.ChangeTip(VersionTitle, 1);
    runPendingMessages();
}

bool frmTol::encodemp3(const std::filesystem::path& source, const std::filesystem::path& cible)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(source, error) || !m_encoder)
        return false;

    // The encoder writes beside cible; cible is replaced only by a complete file.
    std::filesystem::path partial = cible;
    // "song.mp3" is written as "song.mp3.part" in the same folder, so the rename stays on one file
    // system and swaps the file in one step.
    partial += ".part";
    std::filesystem::remove(partial, error);
    // EncoderProgress drops reports while this is false, so it is up just around Encode.
    EncodingFlag = true;
    const bool encoded = m_encoder->Encode(source, partial,
        [this](std::int32_t done, std::int32_t total, bool& cancel) { EncoderProgress(done, total, cancel); });
    EncodingFlag = false;
    if (encoded) {
        std::filesystem::rename(partial, cible, error);
        if (!error)
            return true;
    }
    // Reached when the encoding or the rename failed; only the partial file goes.
    std::filesystem::remove(partial, error);
    return false;
}

void frmTol::RButtonDown()
{
    mnupopup->popup(QCursor::pos());
}

void frmTol::ainvisible(QWidget& desktop, const std::function<void()>& showGadgetWindow, const std::function<void()>& razlpa0)
{
    Titre->setVisible(false);
    runPendingMessages();
    desktop.hide();
    runPendingMessages();
    // Has to block until the gadget window closes, because the desktop is shown again right after.
    showGadgetWindow();
    runPendingMessages();
    Titre->setVisible(true);
    desktop.show();
    runPendingMessages();
    razlpa0();
}

int frmTol::EncodingPercent(std::int32_t done, std::int32_t total)
{
    double share = total == 0 ? 0.0 : static_cast<double>(done) / total;
    if (share > 1)
        share = 1;
    if (!(share >= 0))
        share = 0;
    // Halves round to the even number in the default rounding mode: 1 of 8 is 12.5 and gives 12, 3
    // of 8 is 37.5 and gives 38.
    return static_cast<int>(std::nearbyint(share * 100));
}

// The cancel argument is left unnamed and untouched, so progress display never stops an encoding.
void frmTol::EncoderProgress(std::int32_t done, std::int32_t total, bool&)
{
    if (!EncodingFlag)
        return;
    const int percent = EncodingPercent(done, total);
    // A target out of range or without a display drops the report.
    if (Mp3ProgressTarget >= 0 && Mp3ProgressTarget < static_cast<int>(m_progressDisplays.size())) {
        if (const auto& show = m_progressDisplays[Mp3ProgressTarget])
            show(percent);
    }
}

void frmTol::setProgressDisplay(std::int16_t target, std::function<void(int)> show)
{
    if (target >= 0 && target < static_cast<int>(m_progressDisplays.size()))
        m_progressDisplays[target] = std::move(show);
}

QIcon largeIcon(int n)
{
    return QIcon(frmTol::instance().ImageList3.ListImages(n));
}

controls::PictureSource largeIconPictures()
{
    // Each call asks instance() anew, so the source holds no pointer to a window that Unload has
    // deleted.
    return { [] { return frmTol::instance().ImageList3.count(); }, [](int n) { return frmTol::instance().ImageList3.ListImages(n); } };
}

}
