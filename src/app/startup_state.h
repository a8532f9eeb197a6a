#pragma once

// The shared values that start-up sets, with their start values.

#include "base/colour_memory.h"
#include "base/install_folder.h"
#include "base/keyword_table.h"
#include "base/language_table.h"
#include "base/startup_settings.h"
#include "base/system_settings.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace app {

class SkeletonCopy;

struct StartupState {
    base::InstallFolder installFolder;

    std::int32_t toolbarBackColor = 0xFFFFFF;
    std::int32_t formBorderColour = 0xB0B0B0;
    std::int16_t runWindowChromeOn = 0;
    std::int16_t skinAttachBusy = 0;
    std::int16_t hostWindowEnabled = 1;
    std::int16_t internetAccessType = 0;
    std::string internetProxyName;
    std::string internetProxyBypass;
    std::int16_t ftpPort = 21;
    std::int16_t eventBusy = 0;
    std::string versionTitle = "QAR 0S ZEZIV V.3.3.9";
    std::string windowTitle;
    double pi = 0;
    std::int32_t screenTwipsPerPixelX = 15;
    std::int32_t screenTwipsPerPixelY = 15;
    std::string downloadBuffer;
    std::string lineBreak = "\r\n";

    std::int32_t screenWidthPixels = 0;
    std::int32_t screenHeightPixels = 0;
    int windowsVersionCode = 255;
    std::int16_t runWindowLoaded = 0;
    std::int32_t desktopTop = 0;
    std::int32_t desktopLeft = 0;
    std::int32_t screenWidthTwips = 0;
    std::int32_t screenHeightTwips = 0;
    std::int32_t desktopHeightTwips = 0;
    std::int32_t desktopWindowHeight = 0;

    // The mount point holding the install folder, in place of its drive root.
    std::filesystem::path installDriveRoot;
    std::string iisWebRoot;
    std::string currentDesktopFolder;
    std::string systemLanguageName;
    base::LanguageTable languageTexts;
    std::string windowsUserName;
    std::string machineId;
    base::KeywordTable keywordTable;
    base::CacheList cacheList;
    base::ColourMemory colourMemory;
    std::string hostName;
    std::string hostAddress;
    std::string intranetAddress; // "http://" and the host name
    std::int16_t webServerRunning = 0;
    std::string localWebFolder;

    base::SystemSettings settings;

    // The shipped files copied on this start, flushed to the disc once the desktop shows.
    std::shared_ptr<SkeletonCopy> skeletonCopy;
};

}
