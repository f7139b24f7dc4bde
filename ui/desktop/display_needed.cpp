// SPDX-FileCopyrightText: 2026 The truth-tables authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/display_needed.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

namespace ui
{
namespace
{

struct HeldMessage {
    QtMsgType type;
    const char* category; // Qt's categories are names that live as long as the program
    QString text;
};

// A message handler is a plain function, so what it needs lives here; the font narrowing's
// thread may write messages meanwhile.
std::mutex heldLock;
std::vector<HeldMessage> held;
std::string programName;

void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s: needs a display (X11 or Wayland), and none answered\n",
                     programName.c_str());
        std::_Exit(EXIT_FAILURE);
    }
    const std::lock_guard lock(heldLock);
    held.push_back({type, context.category, text});
}

} // namespace

DisplayNeeded::DisplayNeeded(const char* programPath)
{
    programName = programPath;
    programName.erase(0, programName.rfind('/') + 1);
    qInstallMessageHandler(holdBack);
}

DisplayNeeded::~DisplayNeeded()
{
    qInstallMessageHandler(nullptr);
    const std::lock_guard lock(heldLock);
    for (const HeldMessage& message : held)
        qt_message_output(message.type, QMessageLogContext(nullptr, 0, nullptr, message.category),
                          message.text);
    held.clear();
}

} // namespace ui
