// SPDX-License-Identifier: GPL-3.0-or-later
// The column window: fields, track bar, plate table and the two charts of the
// plate construction.

#include "windows/FicheColonneModel.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <initializer_list>
#include <span>
#include <utility>

#include "common/NumberText.h"
#include "common/Translate.h"
#include "common/Units.h"
#include "messages/Messages.h"
#include "properties/NH3H2O.h"

namespace kelvara {

namespace {

constexpr int kNpCountLimit = 99;   // the count's limit is 100 plates

// Series of the enthalpy-composition chart, in drawing order.
enum : std::size_t { kPliq, kPVap, kPAux, kOperatoire, kES, kPAP };
// Series of the temperature-composition chart.
enum : std::size_t { kLiq, kVap, kPlateau, kTXES };

// Looks of the layout.
constexpr TSerieStyle kSaturation{.lineColour = "red", .lineWidth = 2};
constexpr TSerieStyle kAuxiliaire{.lineColour = "red", .lineWidth = 1};
constexpr TSerieStyle kConstruction{.lineColour = "blue", .lineWidth = 2, .perPointColours = true};
constexpr TSerieStyle kPlateaux{.lineWidth = 2, .perPointColours = true};
constexpr TSerieStyle kPointsES{
    .markerOutline = "maroon", .markerFill = "maroon", .markerSize = 5, .labelColour = "maroon"};
constexpr TSerieStyle kPointsTXES{.markerOutline = "maroon",
                                  .markerFill = "maroon",
                                  .markerSize = 5,
                                  .labelColour = "maroon",
                                  .labelCentred = true};
// The pole line: RGB(255, 192, 0).
constexpr TSerieStyle kPoles{.lineColour = "#ffc000",
                             .lineWidth = 2,
                             .markerOutline = "teal",
                             .markerSize = 5,
                             .labelColour = "purple"};

struct TSerieDesign {
    std::string_view name;
    TSerieStyle style;
    std::string_view title;  // legend; "" for none
};

// The plates' colours in the legend. The liquid line and the dew line share
// one look and one entry, so do the construction's plates in both charts.
const std::pair<std::string_view, const char*> kPlateTitles[] = {
    {couleur::kBleu, QT_TRANSLATE_NOOP("FicheColonne", "Rectifieur (plateau de tête)")},
    {couleur::kVert, QT_TRANSLATE_NOOP("FicheColonne", "Plateaux")},
    {couleur::kRouge, QT_TRANSLATE_NOOP("FicheColonne", "Bouilleur (plateau de pied)")},
};

TColonneChart NewChart(std::string_view name, std::span<const TSerieDesign> series) {
    TColonneChart chart;
    chart.name = name;
    for (const TSerieDesign& d : series) chart.series.push_back({d.name, d.style, {}, std::string(d.title), {}});
    return chart;
}

// The texts of a chart's legend in the language in use, from the designs (as written).
void Titles(TColonneChart& chart, std::span<const TSerieDesign> series) {
    std::size_t i = 0;
    for (const TSerieDesign& d : series) {
        TColonneSerie& s = chart.series[i++];
        s.title = d.title.empty() ? std::string() : translate("FicheColonne", std::string(d.title).c_str());
        s.colourTitles.clear();
        if (d.style.perPointColours)
            for (const auto& [colour, title] : kPlateTitles) s.colourTitles.push_back({colour, translate("FicheColonne", title)});
    }
}

constexpr TSerieDesign kMerckelSeries[] = {
    {"pliqSerie", kSaturation, QT_TRANSLATE_NOOP("FicheColonne", "Liquide et vapeur saturés")},
    {"pVapSerie", kSaturation, ""},
    {"PAuxSerie", kAuxiliaire, QT_TRANSLATE_NOOP("FicheColonne", "Vapeur en équilibre avec le liquide")},
    {"OperatoireSerie", kConstruction, ""},
    {"ESSerie", kPointsES, QT_TRANSLATE_NOOP("FicheColonne", "Alimentation 12, pied 14, tête 2")},
    {"PAPSerie", kPoles, QT_TRANSLATE_NOOP("FicheColonne", "Pôles Pr, Pa")}};
constexpr TSerieDesign kTXSeries[] = {
    {"LiqSerie", kSaturation, QT_TRANSLATE_NOOP("FicheColonne", "Bulle et rosée")},
    {"VapSerie", kSaturation, ""},
    {"PlateauSerie", kPlateaux, ""},
    {"TXESSerie", kPointsTXES, QT_TRANSLATE_NOOP("FicheColonne", "Alimentation 12, pied 14, tête 2")}};

// Model values as the charts and the table show them in the units in use.
double ShownT(double t) { return ToShown(TQuantity::Temperature, UnitSystemInUse(), t); }
double ShownH(double h) { return ToShown(TQuantity::SpecificEnthalpy, UnitSystemInUse(), h); }

// The feed's row of the plate table.
std::string FeedName() { return translate("FicheColonne", "Alimentation"); }

// A table cell: fixed-point text, 8 characters wide, padded on the left.
std::string Cell(double value, int decimals) {
    std::string s = FloatToStrF(value, decimals);
    if (s.size() < 8) s.insert(0, 8 - s.size(), ' ');
    return s;
}

void Add(TColonneSerie& serie, double x, double y, std::string label = {}, std::string_view colour = {}) {
    serie.points.push_back({x, y, std::move(label), colour});
}

// Runs a handler: each distinct message of its calculation is shown once, and
// an error it lets through is shown as the general error report.
template <typename F>
void Guard(F&& f) {
    ScopedMessageSink messages(ScopedMessageSink::Policy::Distinct, ScopedMessageSink::AtEnd::Release);
    try {
        f();
    } catch (const std::exception& e) {
        ShowMessage(e.what());
    }
}

}  // namespace

const TColonneSerie* TColonneChart::Serie(std::string_view serieName) const {
    for (const TColonneSerie& s : series)
        if (s.name == serieName) return &s;
    return nullptr;
}

std::string_view ColonneFieldName(ColonneField f) {
    static constexpr std::string_view kNames[] = {"EditAlpha", "EditTauR", "LabeledEditNp", "LabeledEditQr",
                                                  "LabeledEditQb"};
    return kNames[static_cast<std::size_t>(f)];
}

TFicheColonneModel::TFicheColonneModel() : mixture_(std::make_unique<TNH3H2O>()) {
    Edit(ColonneField::EditAlpha) = {"α", "%", "", false, true};
    Edit(ColonneField::EditTauR) = {"", "%", "", true, false};
    Edit(ColonneField::LabeledEditNp) = {"", "", "", true, true};
    Edit(ColonneField::LabeledEditQr) = {"", "", "", false, true};
    Edit(ColonneField::LabeledEditQb) = {"", "", "", false, true};
    merckel_ = NewChart("Chart_Merckel", kMerckelSeries);
    tx_ = NewChart("Chart_TX", kTXSeries);
    chartSystem_ = UnitSystemInUse();
    MakeTitles();
}

void TFicheColonneModel::MakeTitles() {
    const TUnitSystem system = UnitSystemInUse();
    Edit(ColonneField::EditTauR).caption = translate("FicheColonne", "Taux de Reflux");
    Edit(ColonneField::LabeledEditNp).caption = translate("FicheColonne", "Nbre Plateau");
    Edit(ColonneField::LabeledEditQr).caption =
        WithUnit(translate("FicheColonne", "Rectifieur"), TQuantity::SpecificEnthalpy, system);
    Edit(ColonneField::LabeledEditQb).caption =
        WithUnit(translate("FicheColonne", "Bouilleur"), TQuantity::SpecificEnthalpy, system);
    merckel_.xTitle = tx_.xTitle = "x, y (kg NH3/kg)";
    merckel_.yTitle = WithUnit("h", TQuantity::SpecificEnthalpy, system);
    tx_.yTitle = WithUnit("T", TQuantity::Temperature, system);
    Titles(merckel_, kMerckelSeries);
    // The construction's operating lines run through the poles in silver.
    merckel_.series[kOperatoire].colourTitles.push_back(
        {couleur::kArgent, translate("FicheColonne", "Droites opératoires")});
    Titles(tx_, kTXSeries);
}

void TFicheColonneModel::ConvertCharts() {
    const TUnitSystem to = UnitSystemInUse();
    if (chartSystem_ == to) return;
    for (auto [chart, q] : {std::pair{&merckel_, TQuantity::SpecificEnthalpy}, std::pair{&tx_, TQuantity::Temperature}}) {
        for (TColonneSerie& s : chart->series)
            for (TColonnePoint& p : s.points) p.y = ConvertShown(q, chartSystem_, to, p.y);
        UpdateExtent(*chart);
    }
    chartSystem_ = to;
}

void TFicheColonneModel::RefreshTexts() {
    MakeTitles();
    ConvertCharts();
    if (!shown_) return;
    PutHeats();
    ScopedMessageSink quiet(ScopedMessageSink::Policy::Capture);  // the feed is only read again
    TFeedState feed;
    FillGrid(PlateTable(plateaux_, p_, hAlim_, xAlim_, *mixture_, feed));
}

void TFicheColonneModel::ConvertTypedTexts(TUnitSystem, TUnitSystem) {
    RefreshTexts();
}

TFicheColonneModel::~TFicheColonneModel() = default;

void TFicheColonneModel::Put(ColonneField f, double value, int decimals) {
    Edit(f).text = FloatToStrF(value, decimals);
}

void TFicheColonneModel::PutHeats() {
    const TUnitSystem system = UnitSystemInUse();
    Edit(ColonneField::LabeledEditQr).text = FormatQuantity(TQuantity::SpecificEnthalpy, system, qr_, 1);
    Edit(ColonneField::LabeledEditQb).text = FormatQuantity(TQuantity::SpecificEnthalpy, system, qb_, 1);
}

// --- opening and closing ------------------------------------------------------------

void TFicheColonneModel::Afficher(TColonne& column, double debitRef, double T0) {
    status_.clear();
    Guard([&] {
        colonne_ = &column;
        debitRef_ = debitRef;
        t0_ = T0;
        p_ = column.P;
        xAlim_ = column.XAlim;
        hAlim_ = column.HAlim;
        xPied_ = column.XPied;
        hPied_ = column.HPied;
        yTete_ = column.YTete;
        hTete_ = column.HTete;
        alpha_ = column.K - 1;
        np_ = column.Np;
        CopyPlateaux();

        Put(ColonneField::EditAlpha, alpha_ * 100, 1);
        AfficherNp();
        AfficherColonne(2);
        PlaceAlphafactor();

        TracerLignesHX();
        TracerLignesTX();
        TracerPlateaux();
    });
}

void TFicheColonneModel::FormClose() {
    if (colonne_) colonne_->SetNp(np_);
    // The cycle owning the column may be replaced before the window opens again.
    colonne_ = nullptr;
}

// --- the track bar ---------------------------------------------------------------------

void TFicheColonneModel::MoveAlphafactor(int position) {
    position = std::clamp(position, kAlphaMin, kAlphaMax);
    if (position == position_) return;
    position_ = position;
    alphafactorChange();
}

void TFicheColonneModel::PlaceAlphafactor() {
    // round(Alpha * 1000), kept within the bar's range like any position given
    // to it (K from the reflux search reaches 3); not a number: the lowest.
    const double a = std::round(alpha_ * 1000);
    int position = kAlphaMin;
    if (a >= kAlphaMax)
        position = kAlphaMax;
    else if (a > kAlphaMin)
        position = static_cast<int>(a);
    curseurActif_ = false;
    if (position != position_) {
        position_ = position;
        alphafactorChange();  // the bar's own change event, which the flag silences
    }
    curseurActif_ = true;
}

void TFicheColonneModel::alphafactorChange() {
    if (!curseurActif_ || !colonne_) return;
    status_.clear();
    Guard([&] {
        alpha_ = std::max(position_ / 1000.0, 0.001);
        Put(ColonneField::EditAlpha, alpha_ * 100, 1);
        CalculColonne();
        TracerPlateaux();
    });
}

void TFicheColonneModel::CalculColonne() {
    if (!colonne_) return;
    TColonne& c = *colonne_;
    c.Initialiser(p_, xAlim_, hAlim_, xPied_, hPied_, yTete_, hTete_);
    c.CalculReflux(alpha_ + 1);
    c.SetK(alpha_ + 1);
    np_ = c.Np;
    CopyPlateaux();
    WarnSmallReflux();
    AfficherNp();
    AfficherColonne(4);
}

// --- the number of plates -----------------------------------------------------------------

void TFicheColonneModel::SetNpText(std::string text) {
    if (text == Text(ColonneField::LabeledEditNp)) return;
    Edit(ColonneField::LabeledEditNp).text = std::move(text);
    npTyped_ = true;
}

void TFicheColonneModel::LabeledEditNpEditingDone() {
    // The field ends its editing again when the count in force is written
    // back into it (after a refusal, as the message takes the focus): what
    // nobody typed changes nothing.
    if (!colonne_ || !npTyped_) return;
    npTyped_ = false;
    status_.clear();
    Guard([&] {
        // A text that is not an integer (or too large for one) stops here,
        // before anything changes, and the field shows the count in force again.
        int n = 0;
        try {
            n = StrToInt(Text(ColonneField::LabeledEditNp));
        } catch (const ConversionError&) {
            const std::string typed = Text(ColonneField::LabeledEditNp);
            AfficherNp();
            ShowMessage("Nbre Plateau : « " + typed +
                        " » n'est pas un nombre entier de plateaux ; le nombre reste " + std::to_string(np_) +
                        ".");
            return;
        }
        TColonne& c = *colonne_;
        c.AjusterReflux(n);
        // A count outside what the reflux range allows was replaced by the
        // nearest feasible one, which the field then shows; the status line
        // says so, since the count the user typed is gone from the field.
        np_ = c.Np;
        if (np_ != n) {
            AfficherNp();
            status_ = Arg(np_ < n ? translate("FicheColonne", "Nbre Plateau : %1 impossible, ramené au plus grand nombre de plateaux possible, %2 (reflux de 1.001 à 3 fois le reflux minimal).")
                                  : translate("FicheColonne", "Nbre Plateau : %1 impossible, relevé au plus petit nombre de plateaux possible, %2 (reflux de 1.001 à 3 fois le reflux minimal)."),
                          {std::to_string(n), std::to_string(np_)});
        }
        alpha_ = c.K - 1;
        CopyPlateaux();
        WarnSmallReflux();
        Put(ColonneField::EditAlpha, alpha_ * 100, 1);
        PlaceAlphafactor();
        AfficherColonne(4);
        TracerPlateaux();
    });
}

// --- copies and fields ----------------------------------------------------------------------

void TFicheColonneModel::CopyPlateaux() {
    const TColonne& c = *colonne_;
    c.GetPlateaux(plateaux_);
    xPolePied_ = c.XPolePied;
    hPolePied_ = c.HPolePied;
    xPoleTete_ = c.XPoleTete;
    hPoleTete_ = c.HPoleTete;
    ecart_ = c.Ecart;
    exergy_ = ColonneExergy(c, *mixture_, t0_, debitRef_);
}

void TFicheColonneModel::AfficherNp() {
    Edit(ColonneField::LabeledEditNp).text = std::to_string(np_);
    npTyped_ = false;
}

void TFicheColonneModel::AfficherColonne(int decimalsTauR) {
    const TColonne& c = *colonne_;
    qr_ = c.Qr;
    qb_ = c.Qb;
    shown_ = true;
    PutHeats();
    Put(ColonneField::EditTauR, c.TauxReflux * 100, decimalsTauR);
}

void TFicheColonneModel::WarnSmallReflux() const {
    if (np_ >= kNpCountLimit) ShowMessage(kMessageRefluxTropFaible);
}

// --- drawing ------------------------------------------------------------------------------------

void TFicheColonneModel::UpdateExtent(TColonneChart& chart) {
    double lo = INFINITY, hi = -INFINITY;
    for (const TColonneSerie& s : chart.series)
        for (const TColonnePoint& p : s.points)
            if (std::isfinite(p.y)) {
                lo = std::min(lo, p.y);
                hi = std::max(hi, p.y);
            }
    if (lo > hi) lo = 0, hi = 1;  // nothing drawn
    chart.yMin = lo;
    chart.yMax = hi;
}

void TFicheColonneModel::TracerLignesHX() {
    ConvertCharts();
    for (std::size_t s : {kPliq, kPAux, kPVap}) Serie(merckel_, s).points.clear();
    TIsobareHW isobare{};
    mixture_->IsobareHW(p_, isobare);
    for (const auto& [w, hLiq, hVapEq, hVapRosee] : isobare) {
        Add(Serie(merckel_, kPliq), w, ShownH(hLiq));
        Add(Serie(merckel_, kPAux), w, ShownH(hVapEq));
        Add(Serie(merckel_, kPVap), w, ShownH(hVapRosee));
    }
    UpdateExtent(merckel_);
}

void TFicheColonneModel::TracerLignesTX() {
    ConvertCharts();
    Serie(tx_, kLiq).points.clear();
    Serie(tx_, kVap).points.clear();
    for (int i = 1; i <= 100; ++i) {
        const double w = std::clamp(i * 0.999 / 100 + 0.001, 1e-6, 0.999999);
        double T = 0, other = 0;
        mixture_->SatPX(p_, w, T, other);
        Add(Serie(tx_, kLiq), w, ShownT(T));
        mixture_->SatPY(p_, w, T, other);
        Add(Serie(tx_, kVap), w, ShownT(T));
    }
    UpdateExtent(tx_);
}

std::vector<TFicheColonneModel::TPlateRow> TFicheColonneModel::PlateTable(const TTabPlateau& plateaux,
                                                                          double p, double hAlim,
                                                                          double xAlim, TNH3H2O& mixture,
                                                                          TFeedState& feed) {
    const TUnitSystem system = UnitSystemInUse();
    const int decimalsT = Decimals(TQuantity::Temperature, system, 1);
    std::vector<TPlateRow> grid(1, TPlateRow{"", WithUnit("T", TQuantity::Temperature, system), "x", "y"});
    const std::size_t n = plateaux.size();
    if (n < 2) return grid;
    grid.resize(n + 2);

    mixture.EtatPHW(p, hAlim, xAlim, feed.T, feed.x, feed.y, feed.q);

    // The feed row goes above the first plate whose liquid is as lean as the
    // feed's, searched down to the bottom plate (and no further than plate 99).
    // When no plate is, it goes above the bottom plate, which keeps its name
    // "Bouilleur" on the last row.
    const std::size_t last = std::min<std::size_t>(n - 1, 99);
    std::size_t f = n - 1;
    for (std::size_t g = 1; g <= last; ++g)
        if (plateaux[g].x <= feed.x) {
            f = g;
            break;
        }
    for (std::size_t g = 0; g < n; ++g) {
        const TPlateau& pl = plateaux[g];
        grid[g < f ? g + 1 : g + 2] = {std::to_string(g), Cell(ShownT(pl.T), decimalsT), Cell(pl.x, 4),
                                       Cell(pl.y, 4)};
    }
    grid[f + 1] = {FeedName(), Cell(ShownT(feed.T), decimalsT), Cell(feed.x, 4),
                   feed.q > 0 ? Cell(feed.y, 3) : "-"};
    grid[1][0] = translate("FicheColonne", "Rectifieur");
    grid[n + 1][0] = translate("FicheColonne", "Bouilleur");
    return grid;
}

void TFicheColonneModel::FillGrid(const std::vector<TPlateRow>& table) {
    grid_.assign(table.size(), TGridRow{});
    for (std::size_t r = 0; r < table.size(); ++r)
        std::copy(table[r].begin(), table[r].end(), grid_[r].begin());
    const TUnitSystem system = UnitSystemInUse();
    constexpr TQuantity kW = TQuantity::HeatRateW;
    grid_[0][kPlateColumns] = WithUnit("ExD", kW, system);
    exergyTotal_.clear();
    if (table.size() < 2) return;
    // The plates in their order below the titles; the feed row destroys nothing of its own (its
    // mixing belongs to the plate it enters).
    std::size_t plate = 0;
    for (std::size_t r = 1; r < grid_.size(); ++r) {
        if (grid_[r][0] == FeedName()) continue;
        std::string& cell = grid_[r][kPlateColumns];
        if (!exergy_.valid)
            cell = "N/A";
        else if (plate < exergy_.plates.size())
            cell = Cell(ToShown(kW, system, exergy_.plates[plate].ExD), Decimals(kW, system, 1));
        ++plate;
    }
    std::string value;
    if (exergy_.valid) {
        value = FormatQuantity(kW, system, exergy_.total, 1);
        value += ' ';
        value += UnitText(kW, system);
    } else {
        value = "N/A (" + exergy_.reason + ")";
    }
    exergyTotal_ = Arg(translate("FicheColonne", "Exergie détruite dans la colonne : %1"), {value});
}

void TFicheColonneModel::SayWhatTheBottomIs(const TPlateau& bottom) {
    // The construction's last stage is the first to reach the poor solution's
    // composition; at a reflux given by the track bar (or a plate count at its
    // limit) it goes past it, and the "Bouilleur" row is not the desorber.
    if (!(bottom.x < xPied_ - 5e-5)) return;
    double T = 0, x = 0, y = 0, q = 0;
    mixture_->EtatPHW(p_, hPied_, xPied_, T, x, y, q);
    const TUnitSystem system = UnitSystemInUse();
    const int decimals = Decimals(TQuantity::Temperature, system, 1);
    const std::string note =
        Arg(translate("FicheColonne",
                      "Bouilleur : dernier étage de la construction à ce reflux (%1 %2, x %3), plus pauvre que la "
                      "solution qui sort du désorbeur (14 : %4 %2, x %5) ; taper le nombre de plateaux ajuste le "
                      "reflux pour y arriver juste."),
            {FloatToStrF(ShownT(bottom.T), decimals), std::string(UnitText(TQuantity::Temperature, system)),
             FloatToStrF(bottom.x, 4), FloatToStrF(ShownT(T), decimals), FloatToStrF(xPied_, 4)});
    status_ = status_.empty() ? note : status_ + " " + note;
}

void TFicheColonneModel::TracerPlateaux() {
    TColonneSerie& es = Serie(merckel_, kES);
    TColonneSerie& txes = Serie(tx_, kTXES);
    TColonneSerie& plateau = Serie(tx_, kPlateau);
    TColonneSerie& operatoire = Serie(merckel_, kOperatoire);
    TColonneSerie& pap = Serie(merckel_, kPAP);
    for (TColonneSerie* s : {&es, &txes, &plateau, &operatoire, &pap}) s->points.clear();
    ConvertCharts();
    TFeedState feed;
    FillGrid(PlateTable(plateaux_, p_, hAlim_, xAlim_, *mixture_, feed));
    // The top plate, Np plates, the bottom plate: a column never computed has no construction to show.
    const std::size_t n = plateaux_.size();
    if (n < 2) {
        UpdateExtent(merckel_);
        UpdateExtent(tx_);
        return;
    }
    const double TF = feed.T, xF = feed.x;

    // The cycle's points: rich solution (12), poor solution (14), vapour to the condenser (2).
    double T = 0, x = 0, y = 0, q = 0;
    Add(es, xAlim_, ShownH(hAlim_), "12");
    Add(txes, xAlim_, ShownT(TF), "12");
    Add(es, xPied_, ShownH(hPied_), "14");
    mixture_->EtatPHW(p_, hPied_, xPied_, T, x, y, q);
    Add(txes, xPied_, ShownT(T), "14");
    Add(es, yTete_, ShownH(hTete_), "2");
    mixture_->EtatPHW(p_, hTete_, yTete_, T, x, y, q);
    Add(txes, yTete_, ShownT(T), "2");

    Add(pap, xPoleTete_, ShownH(hPoleTete_), "Pr");
    Add(pap, xPolePied_, ShownH(hPolePied_), "Pa");

    // Each plate: its tie line (vapour to liquid) and the operating line from its
    // liquid to the pole of the next plate; on the temperature chart one
    // horizontal segment at the plate's temperature, the moves between plates
    // left undrawn.
    using namespace couleur;
    const TPlateau& top = plateaux_[0];
    Add(operatoire, top.y, ShownH(top.hv), {}, kBleu);
    Add(operatoire, top.x, ShownH(top.hl), {}, kBleu);
    Add(operatoire, xPoleTete_, ShownH(hPoleTete_), {}, kArgent);
    Add(plateau, top.y, ShownT(top.T), {}, kBleu);
    Add(plateau, top.x, ShownT(top.T), {}, kBleu);
    Add(plateau, top.x, ShownT(plateaux_[1].T), {}, kAucune);
    for (std::size_t g = 1; g + 1 < n; ++g) {
        const TPlateau& p = plateaux_[g];
        // The pole the column took for the next plate: the top one while the
        // liquid is richer than the feed's.
        const bool poleTete = p.x > xF;
        Add(operatoire, p.y, ShownH(p.hv), {}, kArgent);
        Add(operatoire, p.x, ShownH(p.hl), {}, kVert);
        Add(operatoire, poleTete ? xPoleTete_ : xPolePied_, ShownH(poleTete ? hPoleTete_ : hPolePied_), {}, kArgent);
        Add(plateau, p.y, ShownT(p.T), {}, kAucune);
        Add(plateau, p.x, ShownT(p.T), {}, kVert);
        Add(plateau, p.x, ShownT(plateaux_[g + 1].T), {}, kAucune);
    }
    const TPlateau& bottom = plateaux_[n - 1];
    SayWhatTheBottomIs(bottom);
    Add(operatoire, bottom.y, ShownH(bottom.hv), {}, kArgent);
    Add(operatoire, bottom.x, ShownH(bottom.hl), {}, kRouge);
    Add(plateau, bottom.y, ShownT(bottom.T), {}, kAucune);
    Add(plateau, bottom.x, ShownT(bottom.T), {}, kRouge);

    UpdateExtent(merckel_);
    UpdateExtent(tx_);
}

}  // namespace kelvara
