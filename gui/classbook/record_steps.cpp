// Reading the working off a record's board.
#include "gui/classbook/record_steps.h"

#include <QCoreApplication>
#include <limits>
#include <string_view>

#include "gui/classbook/rapidjson.h"
#include "riddle/board.h"
#include "riddle/riddle_series.h"

namespace {

constexpr riddle::TStepKind kKinds[] = {riddle::TStepKind::OneKind, riddle::TStepKind::PutIn,
                                        riddle::TStepKind::Compare, riddle::TStepKind::Try,
                                        riddle::TStepKind::Question};

// The longest board read by recursion, a few hundred kilobytes of stack at the most.
constexpr std::size_t kRecursiveBoardLength = 4096;

// The largest sum a row of nine-valued shapes can show; a board beyond it is no riddle.
constexpr int kLargestSum = riddle::kCellsPerRow * 9;

// The board's JSON as RapidJSON's reader hands it on, in a few instructions a byte and no
// allocation: the top-level fields "cells", "sums", "kinds" and "colors" are taken where they
// first appear, everything else is passed over. Any value of the wrong form spoils only the
// field it is in.
class TBoardHandler : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TBoardHandler> {
public:
    explicit TBoardHandler(TBoardRead& read) : read_(read) {}

    // Whether the cells and sums were both there and sound.
    bool Sound() const {
        return cells_ == TField::Done && sums_ == TField::Done && rows_ == riddle::kRowCount &&
               sumCount_ == 3;
    }
    const riddle::TShownRiddle& Shown() const { return shown_; }

    bool Null() { return Scalar(std::nullopt, true); }
    bool Int(int i) { return Scalar(i, false); }
    bool Uint(unsigned u) {
        return Scalar(u <= unsigned(std::numeric_limits<int>::max()) ? std::optional<int>(int(u))
                                                                     : std::nullopt,
                      false);
    }
    bool Default() { return Scalar(std::nullopt, false); }
    bool StartObject() {
        if (depth_ == 0) {
            read_.object = true;
        } else {
            Spoil();
        }
        ++depth_;
        return true;
    }
    bool Key(const char* text, rapidjson::SizeType length, bool) {
        if (depth_ == 1) {
            const std::string_view key(text, length);
            at_ = key == "cells"    ? First(cells_)
                  : key == "sums"   ? First(sums_)
                  : key == "kinds"  ? First(kinds_)
                  : key == "colors" ? First(colors_)
                                    : nullptr;
        }
        return true;
    }
    bool EndObject(rapidjson::SizeType) {
        --depth_;
        return true;
    }
    bool StartArray() {
        ++depth_;
        if (depth_ == 2 && at_) {
            *at_ = TField::Reading;
            index_ = 0;
        } else if (depth_ == 3 && at_ == &cells_ && *at_ == TField::Reading) {
            if (rows_ >= riddle::kRowCount) {
                *at_ = TField::Spoilt;
            }
            cell_ = 0;
        } else {
            Spoil();
        }
        return true;
    }
    bool EndArray(rapidjson::SizeType) {
        if (depth_ == 3 && at_ == &cells_ && *at_ == TField::Reading) {
            if (cell_ != riddle::kCellsPerRow) {
                *at_ = TField::Spoilt;
            }
            ++rows_;
        } else if (depth_ == 2 && at_) {
            if (*at_ == TField::Reading) {
                *at_ = TField::Done;
            }
            at_ = nullptr;
        }
        --depth_;
        return true;
    }

private:
    // How far a field has come: not met, being read, read whole, or of the wrong form.
    enum class TField { Unseen, Reading, Done, Spoilt };

    // The field a key names, unless it was met before: until its list begins, it is of the
    // wrong form.
    static TField* First(TField& field) {
        if (field != TField::Unseen) {
            return nullptr;
        }
        field = TField::Spoilt;
        return &field;
    }

    // A value inside the field being read that has no place there.
    void Spoil() {
        if (at_ && *at_ == TField::Reading) {
            *at_ = TField::Spoilt;
        }
    }

    // A number, a null or any other value that is no object or list.
    bool Scalar(std::optional<int> value, bool null) {
        if (!at_ || *at_ != TField::Reading) {
            return true;
        }
        if (at_ == &cells_ && depth_ == 3) {
            const int symbol = null ? -1 : value.value_or(-2);
            if (symbol < -1 || symbol > 2 || cell_ >= riddle::kCellsPerRow) {
                *at_ = TField::Spoilt;
            } else {
                shown_.cells[std::size_t(rows_)][std::size_t(cell_++)] = symbol;
            }
        } else if (at_ == &sums_ && depth_ == 2) {
            const int sum = value.value_or(-1);
            if (sum < 0 || sum > kLargestSum || sumCount_ >= 3) {
                *at_ = TField::Spoilt;
            } else {
                shown_.sums[std::size_t(sumCount_++)] = sum;
            }
        } else if ((at_ == &kinds_ || at_ == &colors_) && depth_ == 2) {
            auto& looks = at_ == &kinds_ ? read_.kinds : read_.colors;
            if (index_ < 3) {
                looks[std::size_t(index_)] = value;
            }
            ++index_;
        } else {
            *at_ = TField::Spoilt;
        }
        return true;
    }

    TBoardRead& read_;
    riddle::TShownRiddle shown_{};
    int depth_ = 0;
    TField* at_ = nullptr;  // the field whose value is being read
    TField cells_ = TField::Unseen;
    TField sums_ = TField::Unseen;
    TField kinds_ = TField::Unseen;
    TField colors_ = TField::Unseen;
    int rows_ = 0;
    int cell_ = 0;
    int sumCount_ = 0;
    int index_ = 0;
};

}  // namespace

TBoardRead ReadBoard(QByteArrayView board) {
    TBoardRead read;
    TBoardHandler handler(read);
    rapidjson::Reader reader;
    rapidjson::MemoryStream bytes(board.data(), std::size_t(board.size()));
    // Recursive where the length bounds the nesting, as in every board a class file may carry,
    // and quicker so; iterative beyond, so that a board nested deep cannot run the stack out.
    // Its numbers are read only as whole numbers, and RapidJSON's quick reading of the others is
    // defined for every input. A class file's texts are checked as UTF-8 where they are read.
    if (std::size_t(board.size()) <= kRecursiveBoardLength) {
        reader.Parse<rapidjson::kParseDefaultFlags>(bytes, handler);
    } else {
        reader.Parse<rapidjson::kParseIterativeFlag>(bytes, handler);
    }
    if (reader.HasParseError() || !read.object) {
        return {};
    }
    if (handler.Sound()) {
        read.shown = handler.Shown();
    }
    return read;
}

TFindingSteps FindingSteps(const QString& board) {
    return FindingSteps(ReadBoard(board.toUtf8()));
}

TFindingSteps FindingSteps(const TBoardRead& board) {
    TFindingSteps kinds;
    if (!board.shown) {
        return kinds;
    }
    const riddle::TExplanation working = riddle::Explain(riddle::BoardOf(*board.shown));
    for (int symbol = 0; symbol < 3; ++symbol) {
        const int step = riddle::StepFinding(working, symbol);
        if (step >= 0) {
            kinds[symbol] = working.steps[static_cast<std::size_t>(step)].kind;
        }
    }
    return kinds;
}

QString StepKindKey(riddle::TStepKind kind) {
    return QString::fromLatin1(riddle::StepKindName(kind));
}

std::optional<riddle::TStepKind> StepKindOfKey(const QString& key) {
    for (const riddle::TStepKind kind : kKinds) {
        if (key == QLatin1String(riddle::StepKindName(kind))) {
            return kind;
        }
    }
    return std::nullopt;
}

QString StepKindTitle(riddle::TStepKind kind) {
    switch (kind) {
        case riddle::TStepKind::OneKind:
            //: A kind of step in a riddle's working, in the teacher's report: a row shows one
            //: symbol only ("▲ + ▲ + ▲ = 12, so ▲ = 4").
            return QCoreApplication::translate("TClassReport", "Eng Zort an enger Rei");
        case riddle::TStepKind::PutIn:
            //: A kind of step in the teacher's report: the digits already found are put into a
            //: row, which leaves one symbol.
            return QCoreApplication::translate("TClassReport", "Bekannt Zuelen asetzen");
        case riddle::TStepKind::Compare:
            //: A kind of step in the teacher's report: two rows are compared ("row 2 has one ■
            //: more than row 1 and is 6 more").
            return QCoreApplication::translate("TClassReport", "Zwou Reie vergläichen");
        case riddle::TStepKind::Try:
            //: A kind of step in the teacher's report: the digits 1 to 9 are tried one by one.
            return QCoreApplication::translate("TClassReport", "Zifferen ausprobéieren");
        case riddle::TStepKind::Question:
            break;
    }
    //: A kind of step in the teacher's report: the question row added up.
    return QCoreApplication::translate("TClassReport", "D'Fro-Rei zesummerechnen");
}
