#pragma once
// What the Training page asks of the main window.
#include "lib/FontOptions.h"
#include "lib/Geometry.h"
#include "platform/Platform.h"
#include "training/TrainingOptions.h"

#include <filesystem>
#include <string>

class QString;

namespace miraku {

/// The stages of the curtain, by which the Training page fills the window.
enum class CurtainStage {
    Opening, ///< bottom layout; the input and side panels make way for the growing page
    Open,    ///< stretch layout with the upper area hidden: the page fills the client area
    Closing, ///< the upper area is back and the page no taller than before, bottom layout
    Closed,  ///< stretch or bottom layout as the under-stretch setting says
};

class ITrainingHost {
public:
    virtual ~ITrainingHost() = default;
    virtual bool japanese() const = 0;
    virtual const FontOptions& fontOptions() const = 0;
    virtual TrainingOptions& trainingOptions() = 0;
    /// The memorisation mode of results (0 none, 1 every time, 2 accumulate).
    virtual int resultMode() const = 0;
    /// The current word-book folder, whose books the training offers.
    virtual std::filesystem::path trainingFolder() const = 0;
    virtual const Platform& platform() const = 0;
    virtual Point messageBoxPosition() const = 0;
    virtual bool numberMode() const = 0;
    virtual bool capsLockOn() = 0;
    /// A book was chosen for training: the Word Book page closes its open book.
    virtual void trainingBookChosen() = 0;
    /// The height of the main page control, which holds the Training page.
    virtual int trainingPageHeight() const = 0;
    /// One step of the opening curtain: the Training page grows by `by`
    /// pixels; false when it already fills the room it can have.
    virtual bool growTrainingPage(int by) = 0;
    /// The curtain as the main window shows it; `pageHeight` is the height
    /// the page control had before the curtain opened (used by Closing).
    virtual void setTrainingCurtain(CurtainStage stage, int pageHeight) = 0;
    /// The answer field got the focus: the keyboard layout follows number mode.
    virtual void answerFocused() = 0;
    /// Call: the Word Book page opens word `index` (0-based, as its list counts)
    /// of that book for editing.
    virtual void callTrainingWord(const std::u16string& fileName, int index) = 0;
    /// A line in the status bar.
    virtual void showTrainingStatus(const QString& text) = 0;
};

} // namespace miraku
