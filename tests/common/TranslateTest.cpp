// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "common/NumberText.h"
#include "common/Translate.h"
#include "messages/MessageText.h"

namespace kelvara {
namespace {

// Restores the language in use whatever a test leaves.
class TranslateTest : public ::testing::Test {
protected:
    void TearDown() override { SetTextLanguage(TTextLanguage::Source); }
};

TEST_F(TranslateTest, ArgumentsReplaceTheirMarkersInAnyOrder) {
    EXPECT_EQ(Arg("%2 puis %1", {"a", "b"}), "b puis a");
    EXPECT_EQ(Arg("100 %", {}), "100 %");
    EXPECT_EQ(Arg("%1 et %3", {"x"}), "x et %3");  // a missing value leaves its marker
}

TEST_F(TranslateTest, UnknownTextsStayAsWritten) {
    SetTextLanguage(TTextLanguage::English);
    EXPECT_EQ(translate("Message", "Texte qui n'existe pas"), "Texte qui n'existe pas");
    EXPECT_EQ(MessageText("T < TNH3 quelque part"), "T < TNH3 quelque part");
}

// The core's messages as the solver and the number parser write them, in the
// three languages: as written (the command line's default), plain French, English.
TEST_F(TranslateTest, CoreMessagesReadInTheLanguageInUse) {
    std::string invalid;
    try {
        StrToFloat("abc");
    } catch (const ConversionError& e) {
        invalid = e.what();
    }
    struct Case {
        std::string written, french, english;
    };
    const Case cases[] = {
        {"Jacobian invverse calc failed", "Échec du calcul de l'inverse de la jacobienne",
         "Jacobian inverse calculation failed"},
        {"Residual tolerance not met in 50 iterations", "Tolérance sur les résidus non atteinte en 50 itérations",
         "Residual tolerance not met in 50 iterations"},
        {invalid, "'abc' n'est pas un nombre réel valide", "'abc' is an invalid float"},
        // A reason inside the message that names the file is read too.
        {"File handling error occurred. Details: File not found",
         "Erreur de lecture ou d'écriture du fichier. Détails : Fichier introuvable",
         "File handling error occurred. Details: File not found"},
        {"Unable to write file \"/x/y.csv\": Permission denied",
         "Impossible d'écrire le fichier \"/x/y.csv\" : Permission denied",
         "Unable to write file \"/x/y.csv\": Permission denied"},
    };
    for (const Case& c : cases) {
        SetTextLanguage(TTextLanguage::Source);
        EXPECT_EQ(MessageText(c.written), c.written);
        SetTextLanguage(TTextLanguage::French);
        EXPECT_EQ(MessageText(c.written), c.french);
        SetTextLanguage(TTextLanguage::English);
        EXPECT_EQ(MessageText(c.written), c.english);
    }
}

TEST_F(TranslateTest, AFrenchReasonInsideAMessageReadsInEnglish) {
    SetTextLanguage(TTextLanguage::English);
    EXPECT_EQ(MessageText("« p.kvx » : machine dimensionnée illisible (conductance UA de l'absorbeur non positive) : "
                          "ignorée ; le reste du projet a été lu."),
              "“p.kvx”: unreadable sized machine (UA of the absorber not positive): ignored; the rest of the "
              "project was read.");
}

TEST_F(TranslateTest, CommandLineNamesOfTheLanguages) {
    TTextLanguage l = TTextLanguage::French;
    EXPECT_TRUE(TextLanguageByName("fr", l));
    EXPECT_EQ(l, TTextLanguage::Source);  // the texts as they have always been printed
    EXPECT_TRUE(TextLanguageByName("en", l));
    EXPECT_EQ(l, TTextLanguage::English);
    EXPECT_FALSE(TextLanguageByName("de", l));
}

}  // namespace
}  // namespace kelvara
