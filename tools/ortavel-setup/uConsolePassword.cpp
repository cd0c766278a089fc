/*
 * Reads a password typed at a terminal without showing it. ReadHiddenLine prompts on standard
 * error and turns echo off for just one getline through a scoped TEchoOff, which saves the console
 * mode and puts it back when the scope ends. StandardInputIsTerminal lets a caller skip the prompt
 * when input is piped.
 */
#include "uConsolePassword.h"

#include <QTextStream>

#include <cstdio>
#include <iostream>
#include <string>

#ifdef Q_OS_WIN
#include <io.h>
#include <windows.h>
#else
#include <termios.h>
#include <unistd.h>
#endif

namespace {
// Echo is off for the life of the object and restored whatever happens.
class TEchoOff {
public:
    TEchoOff()
    {
#ifdef Q_OS_WIN
        m_handle = GetStdHandle(STD_INPUT_HANDLE);
        // When the mode cannot be read, for example because input is not a console, nothing is
        // changed and the destructor restores nothing.
        m_saved = GetConsoleMode(m_handle, &m_mode);
        if (m_saved)
            SetConsoleMode(m_handle, m_mode & ~DWORD(ENABLE_ECHO_INPUT));
#else
        m_saved = tcgetattr(STDIN_FILENO, &m_mode) == 0;
        if (m_saved) {
            termios quiet = m_mode;
            quiet.c_lflag &= ~tcflag_t(ECHO);
            // TCSAFLUSH discards input typed ahead before the change, both here and when the mode
            // is restored.
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
        }
#endif
    }
    ~TEchoOff()
    {
#ifdef Q_OS_WIN
        if (m_saved)
            SetConsoleMode(m_handle, m_mode);
#else
        if (m_saved)
            tcsetattr(STDIN_FILENO, TCSAFLUSH, &m_mode);
#endif
    }
    TEchoOff(const TEchoOff&) = delete;
    TEchoOff& operator=(const TEchoOff&) = delete;

private:
#ifdef Q_OS_WIN
    HANDLE m_handle;
    DWORD m_mode = 0;
#else
    termios m_mode{};
#endif
    bool m_saved = false;
};
} // namespace

bool StandardInputIsTerminal()
{
#ifdef Q_OS_WIN
    return _isatty(_fileno(stdin));
#else
    return isatty(STDIN_FILENO);
#endif
}

bool ReadHiddenLine(const QString& prompt, QString& line)
{
    QTextStream err(stderr);
    err << prompt << Qt::flush;
    std::string text;
    bool ok = false;
    {
        const TEchoOff quiet;
        ok = bool(std::getline(std::cin, text));
    }
    // The Enter key was not echoed, so a newline is written here to keep the next output on its
    // own line.
    err << Qt::endl;
    line = QString::fromStdString(text);
    return ok;
}
