// The monthly use cap (at most 1000 transcriptions per calendar month) and the review rule.
#include "core/settingskeys.h"
#include "core/whisperstate.h"
#include "platform/clock.h"
#include "platform/cloudkeyvaluesync.h"
#include "platform/console.h"
#include "platform/settingsstore.h"

namespace {
constexpr qint64 monthlyLimit = 999; // refused when the count read is greater than this
}

// Counts one use per call within a calendar month, keyed by the clock's current time in "yyyy/MM"
// form. For example, a stored count of 999 passes (999 > 999 is false) and becomes 1000; the next
// call reads 1000 and is refused without changing anything. A new month restarts the count at 1.
// Each accepted call queues a cloud sync of both keys for a later turn of the event loop.
bool WhisperState::checkMonthlyUse()
{
    namespace keys = settingskeys;
    const QString month = m_context.clock->now().toString(QStringLiteral("yyyy/MM"));
    auto synchronizeLater = [this] {
        QMetaObject::invokeMethod(
            this,
            [this] {
                m_context.cloudSync->synchronize({keys::lastUsedMonth, keys::useCountThisMonth});
            },
            Qt::QueuedConnection);
    };
    if (m_context.settings->stringValue(keys::lastUsedMonth) == month) {
        const qint64 count = m_context.settings->intValue(keys::useCountThisMonth).value_or(0);
        console::print(QStringLiteral("Total Talvio use count: ") + QString::number(count));
        if (count > monthlyLimit)
            return false;
        m_context.settings->setInt(keys::useCountThisMonth, count + 1);
        synchronizeLater();
        return true;
    }
    m_context.settings->setString(keys::lastUsedMonth, month);
    m_context.settings->setInt(keys::useCountThisMonth, 1);
    synchronizeLater();
    return true;
}

// Emits taskFinished only when a review may be requested and there are more than
// POP_REVIEW_REQUEST_USAGE_COUNT messages.
void WhisperState::requestReviewIfDue()
{
    if (!canPopReviewRequest())
        return;
    if (m_messages.size() <= POP_REVIEW_REQUEST_USAGE_COUNT)
        return;
    emit taskFinished();
}
