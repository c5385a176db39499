#include "view/box_keys.h"

#include "view/box_words.h"

namespace magicshop::view {

namespace {
constexpr std::string_view kQuestionWords[] = {kYesWord, kNoWord};
constexpr std::string_view kErrorWords[] = {kOkWord};
// A question left without an answer is declined; the error box has one answer.
constexpr BoxButtons kQuestion{kQuestionWords, kYesButton, 1};
constexpr BoxButtons kError{kErrorWords, 0, 0};
}  // namespace

const BoxButtons& ButtonsOf(BoxKind kind) { return kind == BoxKind::Question ? kQuestion : kError; }

}  // namespace magicshop::view
