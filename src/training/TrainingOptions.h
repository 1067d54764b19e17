#pragma once
// The options of the Training page.
namespace miraku {

struct TrainingOptions {
    bool QSmallFlg = false;

    bool operator==(const TrainingOptions&) const = default;
};

} // namespace miraku
