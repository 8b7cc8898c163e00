// The accuracy window.

#include <tuple>

#include "KHbetaWindowsFixture.h"

namespace karvelo {
namespace {

using ui::test::Click;
using ui::test::Enter;
using ui::test::TypeInto;

// The fixture works on the accuracy window supplied by KHbetaWindows. Used(n) reads the caption of
// the label that shows the value in use for row n.
class AccuracyWindow : public KHbetaWindows {
protected:
    TPresnost_F& w = accuracy;
    std::string Used(int n) { return w.UsedLabel(n)->Caption(); }
};

// The expected label text: the tolerance after RoundTolerance, formatted as the window shows it.
std::string Tol(double x) { return rt::Str(RoundTolerance(x), 2, 1); }

// Fields 1 and 2 hold the grades of the pinion and the wheel. Every accepted grade updates pitch
// label 2+gear and profile label 6+gear. Grades 0, 12 and 7.5 get the range message, and Esc only
// dismisses it. Ok stores the final 6 in both IT fields and clears LifeValid.
TEST_F(AccuracyWindow, GradesOneToElevenGiveTheAllowableDeviationsOfTheirGrade) {
    ui::test::QueueModal(&w, [&](ui::Form&) {
        for (int gear : {1, 2}) {
            const double d = gear == 1 ? G.d1 : G.d2;
            for (int grade = 0; grade <= 12; ++grade) {
                SCOPED_TRACE(std::to_string(gear) + ": " + std::to_string(grade));
                // Cleared on each pass so that Messages() holds only this entry's replies.
                ui::test::Notices().Clear();
                TypeInto(w.EditField(gear), std::to_string(grade));
                Enter();
                if (grade < 1 || grade > 11) {
                    EXPECT_EQ(Messages(), std::vector<std::string>{"Accuracy grade use from 1 to 11"});
                    continue;
                }
                EXPECT_TRUE(Messages().empty());
                const auto Q = static_cast<std::int16_t>(grade);
                EXPECT_EQ(Used(2 + gear), Tol(ComputeSinglePitchTolerance(Q, d, G.mn)));
                EXPECT_EQ(Used(6 + gear), Tol(ComputeProfileFormTolerance(Q, G.mn)));
                EXPECT_EQ(w.EditField(gear)->Text(), std::to_string(grade));
            }
            TypeInto(w.EditField(gear), "7.5");  // not a whole number
            Enter();
            EXPECT_EQ(Messages().back(), "Accuracy grade use from 1 to 11");
            ui::test::Esc();  // nothing closes by itself
            TypeInto(w.EditField(gear), "6");
            Enter();
        }
        Click(w.Button1);
    });
    w.ShowModal();
    EXPECT_EQ(G.IT1, 6);
    EXPECT_EQ(G.IT2, 6);
    EXPECT_FALSE(G.LifeValid);
}

// Fields 3 to 8 take actual deviations. A nonzero entry replaces the allowable value, shows
// "measured" and blanks its used label, while 0 restores the grade value, sets the flag again and
// moves the focus to Ok.
TEST_F(AccuracyWindow, ActualDeviationsReplaceTheAllowableOnesUntilZeroOrReset) {
    G.KHbetaMethod = "ISO_C";
    const double fp1 = G.fp1, fHbeta1 = G.fHbeta1;
    ui::test::QueueModal(&w, [&](ui::Form&) {
        TypeInto(w.EditField(3), "12.5");
        Enter();
        EXPECT_EQ(G.fp1, 12.5);
        EXPECT_EQ(w.StatusLabel(3)->Caption(), "measured");
        EXPECT_EQ(Used(3), "");
        EXPECT_EQ(w.EditField(3)->Text(), "12.5");
        TypeInto(w.EditField(3), "0");  // back to the grade, on to Ok
        Enter();
        EXPECT_EQ(G.fp1, fp1);
        EXPECT_TRUE(G.fpr1Measured);
        EXPECT_EQ(w.ActiveControl(), w.Button1);
        EXPECT_EQ(w.StatusLabel(3)->Caption(), "");
        EXPECT_EQ(w.EditField(3)->Text(), "");

        // Both fields are typed before a single Enter. The signed pitch value is stored, and the
        // refusal of the profile field keeps the focus on field 7 until it gets a positive number.
        TypeInto(w.EditField(4), "-4");  // a pitch deviation has a sign
        TypeInto(w.EditField(7), "-2");  // a profile form deviation has none
        Enter();
        EXPECT_EQ(G.fp2, -4);
        EXPECT_EQ(Messages(), std::vector<std::string>{"Deviation ffalfa1_act must be positive"});
        EXPECT_EQ(w.ActiveControl(), w.EditField(7));
        TypeInto(w.EditField(7), "x");
        Enter();
        EXPECT_EQ(Messages().back(), "Deviation ffalfa1_act must be positive");
        TypeInto(w.EditField(7), "3");
        Enter();
        EXPECT_EQ(G.ffalfa1, 3);
        TypeInto(w.EditField(6), "y");
        Enter();
        EXPECT_EQ(Messages().back(), "Input error");
        TypeOver(w.EditField(6), "");  // the text it had: no actual value
        Enter();
        EXPECT_EQ(G.fHbeta2act, 0);
        // A negative helix deviation is used, but its field shows nothing.
        TypeInto(w.EditField(5), "-3");
        ui::test::Tab();
        EXPECT_EQ(G.fHbeta1, -3);
        EXPECT_EQ(w.EditField(5)->Text(), "");
        EXPECT_EQ(w.StatusLabel(5)->Caption(), "measured");

        // Button2 resets every row: the statuses are cleared, the values are recomputed from the
        // grades and the actual values are zeroed.
        Click(w.Button2);  // the empty field is only passed through
        for (int n = 3; n <= 8; ++n) EXPECT_EQ(w.StatusLabel(n)->Caption(), "") << n;
        EXPECT_EQ(G.fHbeta1, fHbeta1);
        EXPECT_EQ(G.fp2, RoundTolerance(ComputeSinglePitchTolerance(G.IT2, G.d2, G.mn)));
        EXPECT_EQ(G.ffalfa1act, 0);
        // Ok pressed while leaving an empty field closes the window at once.
        Click(w.EditField(8));
        Click(w.Button1);
    });
    EXPECT_EQ(w.ShowModal(), ui::mrOk);
    // Reset sets every flag again, including those of rows that were measured earlier.
    EXPECT_TRUE(G.fpr2Measured && G.ffalfa1Measured && G.fHbeta1Measured);
}

// Face width, diameters and module changed elsewhere between two openings: each opening shows the
// tolerances of the pair as it is, a measured deviation stays measured.
TEST_F(AccuracyWindow, EveryOpeningShowsTheAllowableDeviationsOfThePairAsItIs) {
    // Only the wheel pitch is measured (flag false, actual 7.5). That is why the second expected
    // label is empty and fp2 must stay 7.5 after every opening.
    G.KHbetaMethod = "ISO_C";
    G.fpr2Measured = false;
    G.fpr2act = G.fp2 = 7.5;
    const auto shown = [&] {
        std::vector<std::string> used;
        ui::test::QueueModal(&w, [&](ui::Form&) {
            for (int n = 3; n <= 8; ++n) used.push_back(Used(n));
            Click(w.Button1);
        });
        w.ShowModal();
        return used;
    };
    shown();
    // Each tuple scales one of b, d1 and mn, and the changes build on one another because G keeps
    // them between passes.
    for (const auto& [b, d1, mn] : {std::tuple{3.0 * G.b, G.d1, G.mn}, std::tuple{G.b, 4.0 * G.d1, G.mn},
                                    std::tuple{G.b, G.d1, 2.5 * G.mn}}) {
        G.b = b, G.d1 = d1, G.mn = mn;
        const std::vector<std::string> expected = {
            Tol(ComputeSinglePitchTolerance(G.IT1, G.d1, G.mn)),  "",
            Tol(ComputeHelixSlopeTolerance(G.IT1, G.d1, G.b)),    Tol(ComputeHelixSlopeTolerance(G.IT2, G.d2, G.b)),
            Tol(ComputeProfileFormTolerance(G.IT1, G.mn)),        Tol(ComputeProfileFormTolerance(G.IT2, G.mn))};
        EXPECT_EQ(shown(), expected) << b << " " << d1 << " " << mn;
        EXPECT_EQ(G.fp2, 7.5);
    }
}

// FocusField, called before ShowModal, chooses the field that is active when the window opens. The
// helix rows 5 and 6 show only for method "ISO_C".
TEST_F(AccuracyWindow, HelixRowOnlyForMethodCAndShownFirstWhenItsFieldIsAskedFor) {
    G.KHbetaMethod = "ISO_C";
    w.FocusField(6);
    ui::test::QueueModal(&w, [&](ui::Form&) {
        EXPECT_EQ(w.ActiveControl(), w.EditField(6));
        EXPECT_TRUE(w.EditField(5)->Showing());
        EXPECT_TRUE(w.StatusLabel(6)->Showing());
        Click(w.Button1);
    });
    w.ShowModal();
    G.KHbetaMethod = "primo";
    w.FocusField(7);
    ui::test::QueueModal(&w, [&](ui::Form&) {
        EXPECT_EQ(w.ActiveControl(), w.EditField(7));
        EXPECT_FALSE(w.EditField(5)->Showing());
        EXPECT_FALSE(w.UsedLabel(6)->Showing());
        ui::test::F1();
        Click(w.Button1);
    });
    w.ShowModal();
    ASSERT_EQ(ui::test::HelpCalls().size(), 1u);
    // F1 makes one help call, with context 61.
    EXPECT_EQ(ui::test::HelpCalls()[0].Data, 61u);
}

}  // namespace
}  // namespace karvelo
