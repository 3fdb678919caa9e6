/*
 * Delays a callback by starting a coroutine on the one shared instance, so the wait does not
 * depend on the caller's screen.
 */
#include "frame/corutine_instance.h"

#include "platform/scene/task.h"
#include "platform/templates/schema.h"

namespace zv {
namespace {

// The parameters are taken by value because the coroutine outlives the call that starts it.
template <class... Args>
Task RunAfter(float seconds, Once<Args...> callback, Args... args) {
  co_await Seconds{seconds};
  callback.Run(args...);
}

}  // namespace

ZV_COMPONENT(CorutineInstance) {}

void CorutineInstance::TimeWaitEvent(Once<> callback, float seconds) {
  Inst().StartTask(RunAfter(seconds, std::move(callback)));
}

void CorutineInstance::TimeWaitEventInt(OnIntCallback callback, float seconds, int argument) {
  Inst().StartTask(RunAfter(seconds, std::move(callback), argument));
}

}  // namespace zv
