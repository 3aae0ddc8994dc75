// SPDX-License-Identifier: GPL-3.0-or-later
// compose: the command fragment the window's Add appends, from the names in its lists.
#include "arguments.h"
#include "commands.h"
#include "compose/command_language.h"
#include "compose/panel_rules.h"
#include "exit_status.h"
#include "link/display_facts.h"
#include "message_input.h"
#include "reporter.h"
#include "shown_text.h"

#include <QStringList>

namespace lumoractl {
namespace {

// Joins each entry's shortName in table order with ", ", so an error message can list every
// accepted name; an empty table gives an empty string.
template <typename Entry> QString shortNames(std::span<const Entry> table) {
    QStringList names;
    for (const Entry& entry : table)
        names.append(QLatin1String(entry.shortName));
    return names.join(QStringLiteral(", "));
}

// No --wait means 0. Text that is not all digits, or is longer than six digits, becomes -1 so that
// it fails the same range check as a number above kMaxWait. For example, "007" passes as 7 and
// "-3" is refused.
int waitArgument(const std::optional<QString>& text) {
    if (!text)
        return 0;
    const int wait = isDecimalNumber(*text) ? text->toInt() : -1;
    if (wait < 0 || wait > lumora::kMaxWait)
        badUsage(Words::tr("--wait wants a number from 0 to %1, not \"%2\".")
                     .arg(lumora::kMaxWait)
                     .arg(clipped(*text)));
    return wait;
}

// The custom text as the window's custom box would take it: at most 8 characters under any
// effect but Running, and no more than fits in a message beside the effect and the wait.
void checkCustomText(int effect, const QString& custom) {
    // The short-effect rule is checked first, so its own message is the one shown for a long text
    // under a non-Running effect.
    if (effect != lumora::kRunningEffect && custom.size() > lumora::kShortEffectTextLength)
        badData(lumora::longCustomTextText());
    // The limit depends on the effect: whatever the message has room for beside the effect and the
    // wait.
    const int limit = lumora::customTextLimit(effect, lumora::kMaxMessageLength);
    if (custom.size() > limit)
        badData(Words::tr("The custom text is %1 characters long; at most %2 fit in a message.")
                    .arg(custom.size())
                    .arg(limit));
    // An empty text is skipped here because checkMessage refuses empty text. A missing --custom
    // therefore passes.
    if (!custom.isEmpty())
        checkMessage(custom, Words::tr("The custom text"));
}

} // namespace

// Checks run in a fixed order: both options present, both names known, the wait in range, --custom
// only with custom content, then the text. The first check that fails throws, so no fragment is
// made and no port is opened.
void composeCommand(const Invocation& call, Reporter& out) {
    if (!call.effect || !call.content)
        badUsage(Words::tr("compose wants --effect and --content."));
    const std::optional<int> effect = lumora::effectNamed(*call.effect);
    if (!effect)
        badUsage(Words::tr("There is no effect \"%1\"; the effects are %2.")
                     .arg(clipped(*call.effect), shortNames(lumora::effects())));
    const std::optional<int> content = lumora::contentKindNamed(*call.content);
    if (!content)
        badUsage(Words::tr("There is no content \"%1\"; the contents are %2.")
                     .arg(clipped(*call.content), shortNames(lumora::contentKinds())));
    const int wait = waitArgument(call.wait);
    // The presence of --custom is what is refused, so even an empty --custom with another content
    // is bad usage.
    if (call.custom && *content != lumora::kCustomTextContent)
        badUsage(Words::tr("--custom goes with --content custom."));
    const QString custom = call.custom.value_or(QString());
    checkCustomText(*effect, custom);

    const QString fragment = lumora::MakeFragment(*effect, *content, wait, custom);
    // The fragment goes into the JSON object and is also handed over as the command's result.
    out.json().insert(QStringLiteral("fragment"), fragment);
    out.result({fragment});
}

} // namespace lumoractl
