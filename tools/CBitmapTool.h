#pragma once
// Start of the bitmap tools: fonts need a Qt application, and the tools draw
// without a display. Each tool takes one argument.

#include <QGuiApplication>

#include <cstdio>

class CBitmapTool {
public:
    CBitmapTool(int& argc, char** argv, const char* usage)
        : m_app(Offscreen(argc), argv), m_hasArgument(argc == 2)
    {
        if (!m_hasArgument)
            std::fprintf(stderr, "usage: %s\n", usage);
    }
    bool HasArgument() const { return m_hasArgument; }

private:
    static int& Offscreen(int& argc)
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return argc;
    }

    QGuiApplication m_app;
    bool m_hasArgument;
};
