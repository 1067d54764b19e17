#include "platform/fake/FakePlatform.h"

#include <algorithm>

namespace miraku {

MessageButton FakeDialogs::messageBox(MessageKind kind, const std::u16string& text,
                                      const std::u16string&, std::optional<Point> position) {
    shown.push_back({kind, text, position});
    if (!answers.empty()) {
        const MessageButton answer = answers.front();
        answers.pop_front();
        return answer;
    }
    return kind == MessageKind::Information ? MessageButton::Ok : MessageButton::Yes;
}

std::optional<std::filesystem::path> FakeDialogs::nextFile() {
    if (fileAnswers.empty())
        return std::nullopt;
    auto file = fileAnswers.front();
    fileAnswers.pop_front();
    if (file.empty())
        return std::nullopt;
    return file;
}

std::optional<std::filesystem::path> FakeDialogs::openFileName(const std::u16string& title,
                                                               const std::filesystem::path& folder,
                                                               const std::u16string& filter) {
    fileRequests.push_back({title, folder, filter});
    return nextFile();
}

std::optional<std::filesystem::path> FakeDialogs::saveFileName(const std::u16string& title,
                                                               const std::filesystem::path& folder,
                                                               const std::u16string& filter) {
    fileRequests.push_back({title, folder, filter});
    return nextFile();
}

bool FakeKeyboard::activateLayout(const std::u16string& name) {
    activations.push_back(name);
    if (std::find(layouts.begin(), layouts.end(), name) == layouts.end())
        return false;
    active = name;
    return true;
}

std::u16string FakeKeyboard::vietnameseLayout() {
    return std::find(layouts.begin(), layouts.end(), u"vn") != layouts.end() ? u"vn" : u"";
}

bool FakeWindows::activate(WindowId window) {
    log.push_back("activate " + std::to_string(window));
    return hasDesktop && std::find(alive.begin(), alive.end(), window) != alive.end();
}

bool FakeWindows::sendPaste() {
    log.push_back("paste");
    return hasDesktop;
}

} // namespace miraku
