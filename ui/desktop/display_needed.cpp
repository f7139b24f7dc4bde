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

// A message as it came, its category's name copied: a category of a plugin that Qt tried and
// unloaded is gone by the time the message is let go.
struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

// A message handler is a plain function, so what it needs lives here; the font narrowing's
// thread may write messages meanwhile.
std::mutex heldLock;
std::vector<HeldMessage> held;
std::string programName;
QtMessageHandler handlerBefore = nullptr;

void holdBack(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg) {
        std::fprintf(stderr, "%s: needs a display (X11 or Wayland), and none answered\n",
                     programName.c_str());
        std::_Exit(EXIT_FAILURE);
    }
    const std::lock_guard lock(heldLock);
    held.push_back({type, context.category ? context.category : "default", text});
}

} // namespace

DisplayNeeded::DisplayNeeded(const char* programPath)
{
    programName = programPath;
    programName.erase(0, programName.rfind('/') + 1);
    handlerBefore = qInstallMessageHandler(holdBack);
}

DisplayNeeded::~DisplayNeeded()
{
    qInstallMessageHandler(handlerBefore);
    const std::lock_guard lock(heldLock);
    // Each with its category, which Qt's output writes before the text ("qt.qpa.plugin: ...")
    // and by which a maintainer tells the rule of QT_LOGGING_RULES that let it through.
    for (const HeldMessage& message : held)
        qt_message_output(message.type,
                          QMessageLogContext(nullptr, 0, nullptr, message.category.c_str()),
                          message.text);
    held.clear();
}

} // namespace ui
