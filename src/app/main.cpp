#include "app/command_line.h"

#include <QApplication>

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
    return 0;
}
