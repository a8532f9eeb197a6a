#include "app/command_line.h"
#include "app/startup.h"
#include "base/windows1252.h"

#include <QApplication>
#include <QMessageBox>

#include <iostream>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    std::vector<std::string> arguments;
    for (const auto& argument : QApplication::arguments().mid(1))
        arguments.push_back(argument.toStdString());
    std::string error;
    const auto line = app::parseCommandLine(arguments, error);
    if (!line) {
        std::cerr << error << '\n';
        return 2;
    }

    app::Startup startup(line->installFolder, [](const std::string& message) {
        QMessageBox box(QMessageBox::NoIcon, QString(), QString::fromStdString(base::windows1252ToUtf8(message)), QMessageBox::Ok);
        box.exec();
    });
    switch (startup.run()) {
    case app::StartupOutcome::Ready:
    case app::StartupOutcome::AlreadyRunning:
        return 0;
    case app::StartupOutcome::FolderNotWritable:
    case app::StartupOutcome::ScreenTooNarrow:
        return 1;
    }
    return 1;
}
