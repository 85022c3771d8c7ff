// Opening the interest dialog on real widgets under the offscreen platform:
// the form model built and loaded, its view made, shown and painted, against
// a bare QDialog with the same widgets, texts, places and fonts.
#include "interest/frm_juro.h"
#include "platform/qt/views/view_metrics.h"
#include "view/shown_calculator.h"
#include "view_benchmark_main.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

// The main window the dialogs open over, its show's events done.
struct Main : vq::test::ShownCalculator {
    Main() : ShownCalculator("pt_BR", vq::test::Wait::None) { QCoreApplication::processEvents(); }
};

template <typename Open>
void measure(benchmark::State& state, Open&& open) {
    double built = 0, events = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        auto opened = open();
        const auto mid = std::chrono::steady_clock::now();
        QCoreApplication::processEvents();  // shown and painted
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - begin).count());
        built += std::chrono::duration<double, std::micro>(mid - begin).count();
        events += std::chrono::duration<double, std::micro>(end - mid).count();
        benchmark::DoNotOptimize(opened);
    }
    state.counters["built_us"] = built / double(state.iterations());
    state.counters["events_us"] = events / double(state.iterations());
}

void BM_OpenInterestDialog(benchmark::State& state) {
    Main main;
    struct Opened {
        std::unique_ptr<vq::frmJuro> form;
        std::unique_ptr<vq::FormView> view;
    };
    measure(state, [&] {
        Opened o;
        o.form = std::make_unique<vq::frmJuro>(main.form);
        o.form->load();
        o.view = std::make_unique<vq::FormView>(*o.form, main.windows, main.view, true);
        o.view->showForm();
        o.form->activate();
        o.view->sync();
        return o;
    });
}
BENCHMARK(BM_OpenInterestDialog)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

// The same widgets on a QDialog, set up once with their final values.
void BM_OpenBareDialog(benchmark::State& state) {
    Main main;
    const QFont& label = vq::designFont({QStringLiteral("Tahoma"), 8.25, false});
    const QFont& bold = vq::designFont({QStringLiteral("Tahoma"), 8.25, true});
    const QFont& field = vq::designFont({QStringLiteral("Tahoma"), 9.75, true});
    QStringList counts;
    for (int i = 2; i <= 50; ++i) counts << QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
    const auto px = [](int twips) { return twips / 15; };
    measure(state, [&] {
        auto d = std::make_unique<QDialog>(main.view, Qt::Tool | Qt::WindowStaysOnTopHint);
        d->setWindowTitle(QStringLiteral(" Calcular Juros Embutidos"));
        d->setFixedSize(px(3525), px(3285));
        d->setFont(bold);
        const auto place = [&](QWidget* w, int l, int t, int wd, int h, const QFont& f) {
            w->setGeometry(px(l), px(t), px(wd), px(h));
            w->setFont(f);
        };
        const struct {
            const char16_t* text;
            int l, t;
        } labels[] = {{u" E&ncontrar", 30, 90},        {u"&Valor à Vista", 570, 600}, {u"&Prestação Fixa", 180, 990},
                      {u"&Qtde. Parcelas", 240, 1380}, {u"Valor Final", 600, 2430},   {u"&Juro", 795, 2940},
                      {u"% a.m.", 2760, 2940}};
        std::vector<QLabel*> withKeys;
        for (const auto& l : labels) {
            auto* w = new QLabel(QString::fromUtf16(l.text), d.get());
            place(w, l.l, l.t, 900, 285, label);
            w->adjustSize();  // sized to their text, as designed
            if (w->text().contains(u'&')) withKeys.push_back(w);
        }
        // The heading stands in a sunken border, as the dialog's does.
        withKeys.front()->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        auto* o1 = new QRadioButton(QStringLiteral("Juro"), d.get());
        place(o1, 1050, 120, 1185, 225, bold);
        o1->setChecked(true);
        place(new QRadioButton(QString::fromUtf16(u"Prestação"), d.get()), 2190, 120, 1335, 225, bold);
        for (int top : {510, 900, 2340, 2820}) {
            auto* e = new QLineEdit(d.get());
            place(e, 1500, top, 1932, 375, field);
            e->setAlignment(Qt::AlignRight);
            // The two result fields are read-only and light cyan.
            if (top > 2000) {
                e->setReadOnly(true);
                QPalette pal = e->palette();
                pal.setColor(QPalette::Base, QColor(192, 255, 255));
                e->setPalette(pal);
            }
        }
        auto* list = new QComboBox(d.get());
        place(list, 1500, 1320, 795, 360, field);
        list->addItems(counts);
        list->setCurrentIndex(-1);
        auto* calc = new QPushButton(QStringLiteral("&Calcular"), d.get());
        place(calc, 2340, 1320, 1095, 375, bold);
        calc->setDefault(true);
        place(new QCheckBox(QString::fromUtf16(u"Com &Entrada (1ª Parcela à Vista)"), d.get()), 180, 1860, 3345, 255,
              bold);
        // Labels with an access letter stand before the control it reaches,
        // as in the dialog, so Qt underlines the letter.
        for (QLabel* w : withKeys) w->setBuddy(calc);
        // As exec() would show it: modal to the whole application.
        d->setWindowModality(Qt::ApplicationModal);
        d->show();
        return d;
    });
}
BENCHMARK(BM_OpenBareDialog)->UseManualTime()->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace

VQ_VIEW_BENCHMARK_MAIN();
