// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The column window ("Colonne") without its widgets: what it shows of the
// rectification column of the current ammonia-water cycle and what its two
// controls do. The reflux track bar recounts the plates for a reflux; "Nbre
// Plateau" searches the reflux for a number of plates. Both work on the
// cycle's own column object, so the plate count chosen here is the one the
// cycle computes with once the window has closed.
//
// A Qt window binds its widgets to this object: it passes the track bar's
// moves and the typed plate count, calls the handler, then copies the five
// fields, the track bar position, the grid (each plate's exergy destruction
// in its last column), the column's total and both charts back. Every text is
// final and every series holds its points in drawing order with their labels
// and colours: the view draws them as they are.
//
// Messages for the user go through ShowMessage; each handler shows a given
// text once, however often its calculation met it.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/Translate.h"
#include "common/UnitSystem.h"

#include "column/Colonne.h"
#include "column/ColonneExergy.h"

namespace kelvara {

class TNH3H2O;

// Shown when a recalculation ends on 99 plates or more (the count stops at 100).
inline constexpr const char* kMessageRefluxTropFaible = "Reflux trop faible, augmenter k";

// Colours a point of the plate construction takes, with the segment leading to it.
namespace couleur {
inline constexpr std::string_view kBleu = "blue";      // the top plate
inline constexpr std::string_view kArgent = "silver";  // vapour points and poles
inline constexpr std::string_view kVert = "lime";      // liquid of the plates in between
inline constexpr std::string_view kRouge = "red";      // the bottom plate
inline constexpr std::string_view kAucune = "none";    // neither point nor segment drawn
}  // namespace couleur

// One point of a series: chart coordinates, the text shown beside it ("" for
// none) and, in a series coloured point by point, the colour of the point and
// of the segment leading to it (see couleur; "" in the other series).
struct TColonnePoint {
    double x = 0;
    double y = 0;
    std::string label;
    std::string_view colour{};
};

// How a series looks, from the window's layout. Colours are names a chart
// takes ("red", "maroon", "#ffc000"); "" means none.
struct TSerieStyle {
    std::string_view lineColour{};     // "" with a width: the points' own colours
    int lineWidth = 0;                 // 0: no line
    bool perPointColours = false;      // each point and the segment before it in the point's colour
    std::string_view markerOutline{};  // "": no markers
    std::string_view markerFill{};     // "": unfilled
    int markerSize = 0;
    std::string_view labelColour{};  // labels bold, font height 13, no frame
    bool labelCentred = false;
};

struct TColonneSerie {
    std::string_view name;
    TSerieStyle style;
    std::vector<TColonnePoint> points;  // in the order added
    // Its name in the chart's legend in the language in use ("": no entry of its own).
    std::string title{};
    // A series coloured point by point: the legend's name of each colour, in
    // legend order (see couleur).
    std::vector<std::pair<std::string_view, std::string>> colourTitles{};
};

// One chart: its series in drawing order and its extent. The horizontal axis
// is fixed to the ammonia fraction range 0..1; the vertical one spans the
// points of every series. The legend names what each line is.
struct TColonneChart {
    std::string_view name;
    std::string xTitle, yTitle;  // in the language and units in use
    double xMin = 0, xMax = 1;
    double yMin = 0, yMax = 1;
    std::vector<TColonneSerie> series;

    const TColonneSerie* Serie(std::string_view serieName) const;
};

// The five fields of the window, in the window's order.
enum class ColonneField : std::size_t {
    EditAlpha,
    EditTauR,
    LabeledEditNp,
    LabeledEditQr,
    LabeledEditQb,
    Count
};
inline constexpr std::size_t kColonneFieldCount = static_cast<std::size_t>(ColonneField::Count);
std::string_view ColonneFieldName(ColonneField f);

struct TColonneFieldState {
    std::string caption;  // label beside the field
    std::string unit;     // label after the field ("%" or "")
    std::string text;
    bool enabled = true;
    bool tabStop = true;  // reached with the Tab key
};

class TFicheColonneModel {
public:
    // The track bar: vertical, position 1..1000 for a reflux excess of 0.001 to 1.
    static constexpr int kAlphaMin = 1;
    static constexpr int kAlphaMax = 1000;
    // The plate table: name, T, x, y; the window adds the exergy each plate destroys.
    static constexpr int kPlateColumns = 4;
    static constexpr int kGridColumns = kPlateColumns + 1;
    static constexpr int kGridRowHeight = 20;  // pixels
    using TPlateRow = std::array<std::string, kPlateColumns>;
    using TGridRow = std::array<std::string, kGridColumns>;

    // The feed as it enters at the column pressure: temperature (K), liquid and
    // vapour fractions, vapour fraction of the stream.
    struct TFeedState {
        double T = 0, x = 0, y = 0, q = 0;
    };
    // The plate table of a column computed at pressure p with plates plateaux:
    // the titles, the top plate ("Rectifieur"), the plates with the feed's row
    // among them, the bottom plate ("Bouilleur"); the titles alone for a column
    // without plates. feed receives the feed's state.
    static std::vector<TPlateRow> PlateTable(const TTabPlateau& plateaux, double p, double hAlim, double xAlim,
                                            TNH3H2O& mixture, TFeedState& feed);

    TFicheColonneModel();
    ~TFicheColonneModel();
    TFicheColonneModel(const TFicheColonneModel&) = delete;
    TFicheColonneModel& operator=(const TFicheColonneModel&) = delete;

    // --- what the main window and the user do --------------------------------
    // Fills the window from the column (which must stay alive until FormClose);
    // the window is then shown modally. debitRef: kg/s of refrigerant, the
    // column's top vapour; T0: reference temperature of the destruction, K.
    void Afficher(TColonne& column, double debitRef, double T0);
    // The window closes: its plate count goes back into the column, which the
    // window then lets go (its handlers do nothing until the next Afficher).
    void FormClose();
    // The user moves the track bar to a position (kept within its range, as a
    // slider keeps it). Moving it to the position it has fires nothing.
    void MoveAlphafactor(int position);
    // The user edits "Nbre Plateau" (nothing happens until the editing ends).
    // The end of an editing that left the count in force as it was written
    // there (no text typed, or the same text) changes nothing.
    void SetNpText(std::string text);

    // --- the handlers and operations of the window -----------------------------
    void alphafactorChange();
    void LabeledEditNpEditingDone();
    void CalculColonne();
    void TracerPlateaux();
    // A note in the status line when the bottom plate of the construction
    // passes the desorber's poor solution.
    void SayWhatTheBottomIs(const TPlateau& bottom);
    void TracerLignesHX();
    void TracerLignesTX();

    // Every text again in the language and units in use: the fields' captions
    // and heats, the charts' titles, legends and points, the plate table (the
    // feed's state read again), the exergy line. Nothing of the column is
    // computed.
    void RefreshTexts();
    // The numbers shown written in the system to (RefreshTexts: the window's
    // numbers carry no unit of their own that a user typed).
    void ConvertTypedTexts(TUnitSystem from, TUnitSystem to);

    // --- state -------------------------------------------------------------------
    // The window's title in the language in use.
    static std::string Title() { return translate("FicheColonne", "Colonne"); }
    const TColonneFieldState& Field(ColonneField f) const { return fields_[static_cast<std::size_t>(f)]; }
    const std::string& Text(ColonneField f) const { return Field(f).text; }
    int Alphafactor() const { return position_; }  // track bar position
    // The window's status line: what the last action changed that the user did
    // not ask for (a plate count moved to the nearest feasible one); "" for none.
    const std::string& Status() const { return status_; }
    // The plate table, row 0 holding the column titles; empty until first drawn.
    const std::vector<TGridRow>& Grid() const { return grid_; }
    bool GridVisible() const { return !grid_.empty(); }
    // Under the plate table: the exergy the plates destroy together, or why it is not shown.
    const std::string& ExergyTotal() const { return exergyTotal_; }
    // The plates' balances behind the table's last column.
    const TColonneExergy& Exergy() const { return exergy_; }
    const TColonneChart& ChartMerckel() const { return merckel_; }  // enthalpy against composition
    const TColonneChart& ChartTX() const { return tx_; }            // temperature against composition

    double Alpha() const { return alpha_; }  // reflux excess, K - 1
    std::int8_t Np() const { return np_; }
    const TTabPlateau& Plateaux() const { return plateaux_; }
    double Ecart() const { return ecart_; }

private:
    TColonneFieldState& Edit(ColonneField f) { return fields_[static_cast<std::size_t>(f)]; }
    void Put(ColonneField f, double value, int decimals);
    // The heats Qr, Qb in the units in use.
    void PutHeats();
    // The fields' captions and the charts' titles and legends.
    void MakeTitles();
    // The charts' points from the system they were drawn in to the one in use.
    void ConvertCharts();
    // Copies of the column after a calculation, and its plates' balances.
    void CopyPlateaux();
    // The grid: the plate table and each plate's destruction beside it.
    void FillGrid(const std::vector<TPlateRow>& table);
    void AfficherNp();
    // The heats and the reflux ratio of the column.
    void AfficherColonne(int decimalsTauR);
    // Moves the track bar itself to the position of Alpha, firing nothing.
    void PlaceAlphafactor();
    // "Reflux trop faible, augmenter k" when the count reached its end.
    void WarnSmallReflux() const;
    TColonneSerie& Serie(TColonneChart& chart, std::size_t index) { return chart.series[index]; }
    static void UpdateExtent(TColonneChart& chart);

    TColonne* colonne_ = nullptr;
    double p_ = 0;  // kPa
    double debitRef_ = 0;  // kg/s of refrigerant (of top vapour)
    double t0_ = 0;        // K
    double alpha_ = 0;
    std::unique_ptr<TNH3H2O> mixture_;
    double xAlim_ = 0, hAlim_ = 0, xPied_ = 0, hPied_ = 0, yTete_ = 0, hTete_ = 0;
    double xPolePied_ = 0, hPolePied_ = 0, xPoleTete_ = 0, hPoleTete_ = 0;
    TTabPlateau plateaux_;
    std::int8_t np_ = 0;
    double ecart_ = 0;
    bool curseurActif_ = false;

    std::array<TColonneFieldState, kColonneFieldCount> fields_;
    int position_ = kAlphaMin;
    std::string status_;
    bool npTyped_ = false;  // "Nbre Plateau" typed in since the count in force was written there
    std::vector<TGridRow> grid_;
    TColonneExergy exergy_;
    std::string exergyTotal_;
    TColonneChart merckel_;
    TColonneChart tx_;
    TUnitSystem chartSystem_ = TUnitSystem::SI;  // the units the charts' points are in
    double qr_ = 0, qb_ = 0;                     // kJ/kg, the heats shown
    bool shown_ = false;                         // the window was filled once
};

}  // namespace kelvara
