#pragma once
// The options of the Training page.
namespace miraku {

struct TrainingOptions {
    int SClassRoom = 0;
    int SFIndex = 1;
    int SColumn = 3;
    bool QSmallFlg = false;

    bool operator==(const TrainingOptions&) const = default;
};

} // namespace miraku
