// The loading window: its three modes, fields, unit switches, equivalent loads and stresses, the
// completeness check of Ok, Draw, Enter spectrum, the help tables and F1.
#include <vector>

#include "LoadWindowsFixture.h"

namespace karvelo {
namespace {

using ui::test::Click;

class LoadingWindow : public LoadWindows {
protected:
    // Seeds four equivalent torques and their forces, with THe1 = 2600 the largest of them, and
    // the equivalent factors of the spectrum. The one-level switch and the unit switches read
    // these values.
    static void SetEquivalentTorques() {
        G.TFe1 = 2100, G.THe1 = 2600, G.TFe2 = 1900, G.THe2 = 2400;
        G.FtFe1 = 21000, G.FtHe1 = 26000, G.FtFe2 = 19000, G.FtHe2 = 24000;
        // The one-level products follow from these: KH = 1.2·1.1·1.05 = 1.386 and KF =
        // 1.15·1.0·1.05 = 1.2075.
        G.KHbetaEkv = 1.2, G.KHalfaEkv = 1.1, G.KvEkv = 1.05, G.KFbetaEkv = 1.15, G.KFalfaEkv = 1.0;
        DeriveLoadOfMode();
        DeriveLoadOfMode();
        StampSpectrumResults(G);  // as the spectrum's calculation leaves them
    }
};

// Switching from a spectrum by Haibach (RadioButton4) to one level (RadioButton3) takes the
// largest equivalent torque, THe1 = 2600, as the nominal torque. The force follows it, LevelCount
// drops from 5 to 1, and the flag EquivLoadGiven2 is cleared. The methodics box is locked with its
// Haibach caption, and Enter spectrum (Button12) is disabled.
TEST_F(LoadingWindow, OneLevelAfterASpectrumByHaibachTakesTheLargestEquivalentLoad) {
    InLoad([&] {
        Click(load.RadioButton4);
        EXPECT_TRUE(load.Panel1->Visible());
        EXPECT_TRUE(load.Panel4->Visible());
        EXPECT_FALSE(load.Panel2->Visible());
        EXPECT_TRUE(load.Button12->Enabled());
        // Five levels are set before the switch, so the drop to one level is visible in
        // LevelCount.
        G.LevelCount = 5;
        SetEquivalentTorques();
        G.EquivLoadGiven2 = true;
        Click(load.RadioButton3);
        EXPECT_EQ(G.LoadInputMethod, kOneLevelLoading);
        EXPECT_EQ(G.LevelCount, 1);
        EXPECT_DOUBLE_EQ(G.Tjm, 2600);
        // The force is derived from the torque as Ft = 2000·T/d1, so Tjm 2600 gives 5 200 000/d1.
        EXPECT_DOUBLE_EQ(G.Ftjm, 2000 * 2600 / G.d1);  // the force follows the torque
        EXPECT_DOUBLE_EQ(G.FtHe1Used, 26000);
        EXPECT_DOUBLE_EQ(G.KH, 1.2 * 1.1 * 1.05);
        EXPECT_DOUBLE_EQ(G.KF, 1.15 * 1.0 * 1.05);
        EXPECT_EQ(G.CalcMethodics, kMethodicsHaibach);
        EXPECT_FALSE(G.EquivLoadGiven2);
        EXPECT_FALSE(load.CheckBox1->Enabled());
        EXPECT_EQ(load.CheckBox4->Caption(), "Calculation by Haibach");
        EXPECT_FALSE(load.Button12->Enabled());
        Click(load.Button14);
    });
}

// The methodics boxes act as one choice. Eq. A2 is picked in a spectrum, and a switch to one level
// then rates it by Miner: the nominal torque is kept, the hypothesis stays off and TFe1 is zeroed.
// Direct input keeps Miner and sets each factor that was not given (KvEkv here) to 1.
TEST_F(LoadingWindow, MethodicsActAsOneChoiceAndOneLevelKeepsTheirHypothesis) {
    bool mainRepainted = false;
    // The main window's repaint hook is replaced so the test can see that a click on a methodics
    // box repaints the main window.
    MainWindow().RepaintMainWindow = [&] { mainRepainted = true; };
    G.LoadInputMethod = kMultilevelLoading;
    InLoad([&] {
        Click(load.CheckBox2);
        EXPECT_EQ(G.CalcMethodics, kMethodicsEqA2);
        EXPECT_FALSE(G.HypothesisHaibach);
        EXPECT_FALSE(load.CheckBox4->Checked());
        EXPECT_TRUE(mainRepainted);
        EXPECT_FALSE(load.EquivalentStressLabels[0]->Visible());  // no stresses for fig. A3, eq. A2
        G.Tjm = 2500;
        G.TFe1 = 3000;
        Click(load.RadioButton3);
        EXPECT_DOUBLE_EQ(G.Tjm, 2500);                // an approximate methodics keeps its nominal load
        EXPECT_EQ(G.CalcMethodics, kMethodicsMiner);  // eq. A2 is rated by Miner, in one level too
        EXPECT_FALSE(G.HypothesisHaibach);
        EXPECT_DOUBLE_EQ(G.TFe1, 0);
        Put(load.Field(7), "1.1");  // a one-level case of its own
        Click(load.RadioButton5);   // direct input: Miner stays, the factors not given are 1
        EXPECT_EQ(G.CalcMethodics, kMethodicsMiner);
        EXPECT_FALSE(G.KvDirect);
        EXPECT_EQ(G.KvEkv, 1);
        EXPECT_FALSE(load.CheckBox3->Visible());
        // With no equivalent torques typed, Ok is refused and the focus goes to field 22, the
        // first of the four load fields 22–25.
        Click(load.Button14);  // no loads: refused
        EXPECT_EQ(Messages().back(), "Not entered all the torque moments.");
        EXPECT_EQ(load.ActiveControl(), load.Field(22));
        for (int n = 22; n <= 25; ++n) Put(load.Field(n), "1000");
        Click(load.Button14);
    });
    // The second visit opens straight in a spectrum with eq. A2 stored, so the change to Miner on
    // direct input does not depend on a click made in the same visit.
    G.LoadInputMethod = kMultilevelLoading;
    G.CalcMethodics = kMethodicsEqA2;
    InLoad([&] {
        Click(load.RadioButton5);  // eq. A2 becomes Miner
        for (int n = 22; n <= 25; ++n) Put(load.Field(n), "1000");
        Click(load.Button14);
    });
    EXPECT_EQ(G.CalcMethodics, kMethodicsMiner);
}

// Every panel has its own R1 and R2 fields. A typed positive ratio is stored negated (0.8 gives
// -0.8, shown "-0.800"). Values outside -1.2..0, after that negation, are refused and the focus
// stays on the field. KA ≥ 1 is checked only when the mode equals 1.
TEST_F(LoadingWindow, StressRatiosAndKAAreCheckedOnEveryPanel) {
    // One loading mode and the numbers of its R1 and R2 fields.
    struct Panel {
        std::int16_t mode;
        int r1, r2;
    };
    for (const Panel& p :
         {Panel{kOneLevelLoading, 5, 6}, Panel{kMultilevelLoading, 19, 20}, Panel{kDirectEquivalentLoad, 12, 13}}) {
        SCOPED_TRACE(p.mode);
        G.LoadInputMethod = p.mode;
        InLoad([&] {
            ui::test::Notices().Clear();
            Put(load.Field(p.r1), "0.8");
            EXPECT_EQ(G.R1, -0.8);
            EXPECT_EQ(load.Field(p.r1)->Text(), "-0.800");
            Put(load.Field(p.r1), "0");
            EXPECT_EQ(load.Field(p.r1)->Text(), "0.000");
            for (const char* bad : {"1.25", "-1.3"}) {
                Put(load.Field(p.r1), bad);
                EXPECT_EQ(Messages().back(), "Invalid input, coefficient R1 can be from -1.2 to 0 ");
            }
            Put(load.Field(p.r1), "-1.2");
            // 1.5 becomes -1.5 and is refused. The 1 typed next becomes -1, which is in range.
            Put(load.Field(p.r2), "1.5");
            EXPECT_EQ(Messages().back(), "Invalid input, coefficient R2 can be from -1.2 to 0 ");
            EXPECT_EQ(load.ActiveControl(), load.Field(p.r2));
            Put(load.Field(p.r2), "1");
            EXPECT_EQ(G.R2, -1);
            if (p.mode == 1) {
                Put(load.Field(7), "0.5");
                EXPECT_EQ(Messages().back(), "Invalid input, factor KA must be >=1");
                Put(load.Field(7), "1");
                EXPECT_EQ(G.KA, 1);
            }
            ui::test::Esc();  // the window has no Esc: nothing closes
            EXPECT_TRUE(load.Visible());
            // Esc does not close the window, so the test closes it by setting ModalResult to
            // cancel.
            load.ModalResult = ui::mrCancel;
        });
        // The value is checked after a cancelled visit: R1 = -1.2 was stored as it was typed, not
        // on Ok.
        EXPECT_EQ(G.R1, -1.2);
    }
}

// Force (RadioButton13) and torque (RadioButton10) are switched twice. For example, FtFe1 becomes
// 2100·2000/d1, and the switches on the other panels follow. After the round trip, each of the
// seven torques matches its snapshot to 1e-12 relative.
TEST_F(LoadingWindow, UnitSwitchesConvertEveryLoadAndBackAgain) {
    G.LoadInputMethod = kDirectEquivalentLoad;
    SetEquivalentTorques();
    G.EquivLoadGiven1 = G.EquivLoadGiven2 = G.EquivLoadGiven3 = G.EquivLoadGiven4 = true;
    G.Tjm = 480, G.Tmax = 300, G.Tmin = 40;
    // A snapshot of every global value, taken before the switches, to compare with after the round
    // trip.
    const GlobalData before = G;
    InLoad([&] {
        for (int i = 0; i < 2; ++i) {
            Click(load.RadioButton13);
            EXPECT_TRUE(G.LoadAsForce);
            EXPECT_DOUBLE_EQ(G.FtFe1, 2100 * 2000 / G.d1);
            EXPECT_TRUE(load.RadioButton7->Checked());  // the other panels follow
            EXPECT_EQ(load.Field(22)->Text(), rt::Str(G.FtFe1, 5, 1));
            Click(load.RadioButton10);
            EXPECT_FALSE(G.LoadAsForce);
        }
        Click(load.RadioButton10);  // already torques: nothing
        load.ModalResult = ui::mrCancel;
    });
    // Pointers to members run over the seven torque fields. The tolerance is relative to each
    // original value.
    for (double GlobalData::*v : {&GlobalData::Tjm, &GlobalData::Tmax, &GlobalData::Tmin, &GlobalData::TFe1,
                                  &GlobalData::THe1, &GlobalData::TFe2, &GlobalData::THe2})
        EXPECT_NEAR(G.*v, before.*v, 1e-12 * before.*v);
}

// Another input window makes the shown equivalents out of date; typed ones stay, and one level
// takes the largest of them.
TEST_F(LoadingWindow, TypedEquivalentLoadsSurviveAVisitToAnotherWindow) {
    // Fields 22–25 get 2200, 2300, 2400 and 2500 (100·n), so field 24 gives TFe2 = 2400 and field
    // 25 holds the largest, 2500.
    G.LoadInputMethod = kDirectEquivalentLoad;
    InLoad([&] {
        for (int n = 22; n <= 25; ++n) Put(load.Field(n), std::to_string(100 * n));
        Click(load.Button14);
    });
    G.SigmaHlim1 += 10;  // an input changed in another window
    InLoad([&] {
        EXPECT_EQ(G.TFe2, 2400);
        EXPECT_TRUE(G.EquivLoadGiven2);
        EXPECT_EQ(load.Field(25)->Text(), "2500.0");
        // The one-level nominal torque is the largest typed equivalent, 2500, and field 1 shows
        // it.
        Click(load.RadioButton3);  // one level: the largest of them
        EXPECT_EQ(G.Tjm, 2500);
        EXPECT_EQ(load.Field(1)->Text(), "2500.0");
        Click(load.Button14);
    });
    EXPECT_EQ(ui::test::ModalShows().back().Result, ui::mrOk);
}

// Ok checks what each mode needs. One level needs a nominal torque. In the hours mode, differing
// pinion and wheel hours only give a notice. A spectrum by Miner closes without equivalent loads,
// while by Haibach Ok is refused and the focus goes to Enter spectrum (Button12).
TEST_F(LoadingWindow, OkChecksTheLoadOfEachMode) {
    G.Tjm = G.Ftjm = 0;
    InLoad([&] {
        Click(load.Button14);
        EXPECT_EQ(Messages().back(), "Incomplet input - nominal torque moment (force) is  missing.");
        EXPECT_EQ(load.ActiveControl(), load.Field(1));
        Put(load.Field(1), "500");
        // The nominal force follows the typed torque: 500·2000/d1.
        EXPECT_DOUBLE_EQ(G.Ftjm, 500 * 2000 / G.d1);
        // Hours: the hours are checked, not the cycles the hours mode does not show.
        Click(load.RadioButton2);
        // The cycle counts are zeroed to show that the hours mode does not refuse them.
        G.NL1 = G.NL2 = 0;
        Put(load.Field(3), "1000");
        Put(load.Field(4), "1200");
        ui::test::Notices().Clear();
        Click(load.Button14);
        // The unequal hours (1000 against 1200) give this one notice, and the window still closes
        // with Ok.
        EXPECT_EQ(Messages(), std::vector<std::string>{"Životnosti pastorku a kola v hodinách se většinou rovnají"});
    });
    EXPECT_EQ(ui::test::ModalShows().back().Result, ui::mrOk);
    EXPECT_EQ(G.NL1h, 1000);

    // A spectrum by Miner needs no equivalent loads; by Haibach they must be calculated.
    G.LoadInputMethod = kMultilevelLoading;
    G.CalcMethodics = kMethodicsMiner;
    G.LevelCount = 2;
    // The spectrum arrays start at index 1, up to LevelCount.
    G.SpectrumY[1] = 2000, G.SpectrumY[2] = 1000;
    G.SpectrumX[1] = 1e5, G.SpectrumX[2] = 1e6;
    InLoad([&] { Click(load.Button14); });
    EXPECT_EQ(ui::test::ModalShows().back().Result, ui::mrOk);
    G.CalcMethodics = kMethodicsHaibach;
    ui::test::Notices().Clear();
    InLoad([&] {
        Click(load.Button14);
        EXPECT_EQ(Messages().back(), "All the equivalent torque moments are not calculated - enter spectrum.");
        EXPECT_EQ(load.ActiveControl(), load.Button12);
        load.ModalResult = ui::mrCancel;
    });
}

// Enter spectrum opens the spectrum window with its Miner caption. At that moment SavedTjm already
// equals Tjm. Closing the window with Button2 enables Draw (Button4) and shows the equivalent
// bending stress. Draw's calls into the main window depend on the methodics and the mode.
TEST_F(LoadingWindow, EnterSpectrumAndDraw) {
    std::vector<std::string> links;
    // The two main window hooks record the order of their calls in links.
    MainWindow().PrepareCoursesData = [&] { links.push_back("prepare"); };
    MainWindow().ShowCoursesWindow = [&] { links.push_back("show"); };
    G.LoadInputMethod = kMultilevelLoading;
    G.CalcMethodics = kMethodicsMiner;
    InLoad([&] {
        EXPECT_FALSE(load.Button4->Enabled());
        ui::test::QueueModal(&spectrum, [&](ui::Form& f) {
            EXPECT_EQ(f.Caption(), "Precise calculation of an equivalent load and stress by Miner");
            EXPECT_EQ(G.SavedTjm, G.Tjm);
            Click(spectrum.Button2);
        });
        Click(load.Button12);
        EXPECT_TRUE(load.Button4->Enabled());
        EXPECT_GT(G.SigmaF1ekv, 0);
        EXPECT_EQ(load.EquivalentStressLabels[0]->Caption(), rt::Str(G.SigmaF1ekv, 5, 1));
        Click(load.Button4);  // Miner in a spectrum: the chart only
        EXPECT_EQ(links, std::vector<std::string>{"show"});
        // Equivalent loads given, by Haibach: the chart's data of one load first.
        Click(load.RadioButton5);
        for (int n = 22; n <= 25; ++n) Put(load.Field(n), "1000");
        EXPECT_FALSE(load.CheckBox4->Visible());
        links.clear();
        G.CalcMethodics = kMethodicsHaibach;
        Click(load.Button4);
        EXPECT_EQ(links, (std::vector<std::string>{"prepare", "show"}));
        Click(load.Button14);
    });
}

// Esc closes a help table; its key handler then gives the loading window's focus to the field
// beside the "Help" button that opened it.
TEST_F(LoadingWindow, AfterEscInAHelpTableTypingGoesOnInTheFieldBesideItsButton) {
    // A help table, a member pointer to the button of the loading window that opens it, and the
    // field that gets the focus after Esc.
    struct Table {
        ui::Form* form;
        ui::Button* TZatizeni_F::*button;
        int field;
    };
    // Table help1 opens from Button2 and leads to field 6 (R2). Table help2 opens from Button3 and
    // leads to field 7 (KA).
    for (const Table& t : {Table{&help1, &TZatizeni_F::Button2, 6}, Table{&help2, &TZatizeni_F::Button3, 7}}) {
        InLoad([&] {
            Click(load.*t.button);
            EXPECT_TRUE(t.form->Visible());
            ui::test::Esc();
            EXPECT_FALSE(t.form->Visible());
            EXPECT_EQ(load.ActiveControl(), load.Field(t.field));
            // The same "1.1" typed in both fields ends as R2 = -1.1, by the negation rule, and as
            // KA = 1.1.
            ui::test::Type("1.1");
            ui::test::Enter();
            load.ModalResult = ui::mrCancel;
        });
    }
    EXPECT_EQ(G.R2, -1.1);
    EXPECT_EQ(G.KA, 1.1);
}

// Static overloads are counted per gear as levels 1..LevelCount whose stress is strictly above the
// static limit. F1 counts 900 and 801 but not 800, giving 2. H2 counts 1900.5 > 1900, giving 1.
// Level 4 of F2 lies beyond three levels and is ignored.
TEST_F(LoadingWindow, StaticOverloadsShowTheWarningAndMarkTheirStresses) {
    G.LevelCount = 3;
    G.Sigmafpb1stat = 800, G.SigmaHP1stat = 2000, G.Sigmafpb2stat = 700, G.SigmaHP2stat = 1900;
    G.SigmaF1Level[1] = 900, G.SigmaF1Level[2] = 800, G.SigmaF1Level[3] = 801;  // 800 is not above
    G.SigmaH2Level[3] = 1900.5;
    G.SigmaF2Level[4] = 5000;  // beyond LevelCount
    G.LoadInputMethod = kMultilevelLoading;
    DeriveLoadOfMode();
    StampSpectrumResults(G);  // as the spectrum's calculation leaves them
    CountStaticOverloads();
    EXPECT_EQ(G.StaticOverloadCountF1, 2);
    EXPECT_EQ(G.StaticOverloadCountH1, 0);
    EXPECT_EQ(G.StaticOverloadCountF2, 0);
    EXPECT_EQ(G.StaticOverloadCountH2, 1);
    G.LoadInputMethod = kMultilevelLoading;
    // Shown in a spectrum, the bending warning label appears. The pinion's equivalent stress gets
    // a trailing " *" and turns red, while the wheel's stays black.
    load.Show();
    EXPECT_TRUE(load.WarningLabels[3]->Visible());
    EXPECT_EQ(load.EquivalentStressLabels[0]->Caption(), "  0.0 *");
    EXPECT_EQ(load.EquivalentStressLabels[0]->Font().Color, ui::clRed);
    EXPECT_EQ(load.EquivalentStressLabels[1]->Font().Color, ui::clBlack);
    // Static limits not computed yet (0, as after Load data) mark no level.
    G.Sigmafpb1stat = G.SigmaHP1stat = G.Sigmafpb2stat = G.SigmaHP2stat = 0;
    load.Repaint();
    EXPECT_FALSE(load.WarningLabels[0]->Visible());
    EXPECT_EQ(load.EquivalentStressLabels[0]->Caption(), "  0.0");
    // A one-level mode hides the warnings as well.
    G.LoadInputMethod = kOneLevelLoading;
    load.Repaint();
    EXPECT_FALSE(load.WarningLabels[0]->Visible());
}

// F1 in a spectrum by Miner asks for context 46 of help_diz.hlp, and a failed call shows "Error".
// In the one-level mode the window's help context is 42.
TEST_F(LoadingWindow, HelpKeyOpensTheTopicOfTheMethodicsAndAFailedCallShowsError) {
    load.Show();
    G.LoadInputMethod = kMultilevelLoading;
    G.CalcMethodics = kMethodicsMiner;
    ui::test::SetHelpResult(false);
    ui::test::F1();
    ASSERT_EQ(ui::test::HelpCalls().size(), 1u);
    EXPECT_EQ(ui::test::HelpCalls()[0].Data, 46u);
    EXPECT_EQ(ui::test::HelpCalls()[0].File, "help_diz.hlp");
    EXPECT_EQ(ui::test::HelpCalls()[0].Command, ui::HELP_CONTEXT);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Error"});
    G.LoadInputMethod = kOneLevelLoading;
    EXPECT_EQ(load.HelpContext(), 42u);
}

}  // namespace
}  // namespace karvelo
