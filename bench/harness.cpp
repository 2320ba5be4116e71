/*
 * Runs benchmark cases whose sides are measured in turn, and reports how their medians compare.
 * Registering a case stores its description and hands Google Benchmark a closure; when that runs,
 * each side's value is appended to a process-wide store under case id and label. The report then
 * works from the store alone, so it belongs after the benchmarks have run. Options have to be
 * filled in before cases are registered, because the smoke setting is read at that moment. Samples
 * keep their iteration order, which the paired ratios depend on.
 */
#include "harness.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QLocale>
#include <QMap>
#include <QSaveFile>
#include <QSysInfo>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Bench
{
namespace
{
// Grows during registration and the runs and is not cleared here. The position of a value in its
// list is the iteration it came from, provided each side records once per round.
struct Store {
    QList<Case> cases;
    QList<Scaling> scalings;
    QMap<QString, QMap<QString, QList<double>>> samples; // case id -> label -> values
};

// A function-local static is created on first use, so registration works however early it happens.
Store &store()
{
    static Store s;
    return s;
}

// Takes a copy because it sorts. 4, 1, 3, 2 becomes 1, 2, 3, 4 with mid = 2, giving (2 + 3) / 2 =
// 2.5. An empty list gives NaN, which the formatters turn into a dash.
double median(QList<double> values)
{
    if (values.isEmpty())
        return std::nan("");
    std::sort(values.begin(), values.end());
    const qsizetype mid = values.size() / 2;
    return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// value() leaves the maps untouched when a key is missing, where operator[] would insert it and
// make report() believe that the case had run.
double medianOf(const QString &caseId, const QString &label)
{
    return median(store().samples.value(caseId).value(label));
}

// The median of the ratios of samples taken in the same iteration: a slow
// spell of the machine then weighs on both sides of a ratio alike. Falls back
// to @p ofMedians when the sides were not sampled together.
double pairedRatio(const QString &caseId, const QString &subject, const QString &reference, double ofMedians)
{
    // With no reference the caller's quotient is already NaN, and it passes through as "no ratio".
    if (reference.isEmpty())
        return ofMedians;
    const QList<double> a = store().samples.value(caseId).value(subject);
    const QList<double> b = store().samples.value(caseId).value(reference);
    if (a.isEmpty() || a.size() != b.size())
        return ofMedians;
    // Subject 2, 9, 3 against reference 1, 3, 2 gives the ratios 2, 3, 1.5 and so a median of 2,
    // while the quotient of the two medians would be 3 / 2 = 1.5.
    QList<double> ratios;
    for (qsizetype i = 0; i < a.size(); ++i)
        ratios.append(a[i] / b[i]);
    return median(ratios);
}

// The pointer leads into the store's list, so it must not be kept across a later addCase(), whose
// append may move the elements. With duplicate ids the first one wins.
const Case *findCase(const QString &id)
{
    for (const Case &c : store().cases) {
        if (c.id == id)
            return &c;
    }
    return nullptr;
}

// Times come in as seconds. The decimals shrink as the value grows, so that columns stay short:
// 0.15 gives "150 ms", 0.0123 "12.3 ms" and 0.00123 "1.23 ms".
QString formatValue(double v, Unit unit)
{
    if (std::isnan(v))
        return QStringLiteral("—");
    if (unit == Unit::Bytes)
        return QString::asprintf("%.1f MiB", v / (1024.0 * 1024.0));
    const double ms = v * 1e3;
    if (ms >= 100)
        return QString::asprintf("%.0f ms", ms);
    if (ms >= 10)
        return QString::asprintf("%.1f ms", ms);
    if (ms >= 1)
        return QString::asprintf("%.2f ms", ms);
    return QString::asprintf("%.3f ms", ms);
}

// 0.01 s over 10,000 entries is printed as "1.00 µs". An n of zero or less gives a dash instead of
// a division by zero.
QString formatPerEntry(double v, int n, Unit unit)
{
    if (std::isnan(v) || n <= 0)
        return QStringLiteral("—");
    if (unit == Unit::Bytes)
        return QString::asprintf("%.0f B", v / n);
    return QString::asprintf("%.2f µs", v / n * 1e6);
}

// Small ratios get four decimals, since two would blur them: 0.0123 stays "0.0123" instead of
// becoming "0.01".
QString formatRatio(double r)
{
    if (std::isnan(r))
        return QStringLiteral("—");
    if (r >= 100)
        return QString::asprintf("%.0f", r);
    if (r >= 0.1)
        return QString::asprintf("%.2f", r);
    return QString::asprintf("%.4f", r);
}

// Reads the first "model name" line of Linux's /proc/cpuinfo. Where the file or such a line does
// not exist the result is an empty string.
QString cpuName()
{
    QFile file(QStringLiteral("/proc/cpuinfo"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("model name")) {
            const qsizetype colon = line.indexOf(':');
            return QString::fromUtf8(line.mid(colon + 1).trimmed());
        }
    }
    return QString();
}

// Text longer than the width is returned whole, because a negative fill is raised to 0. The width
// counts QString characters, not UTF-8 bytes, so "µ" or "≤" takes one column.
QString pad(const QString &s, int width, bool right = false)
{
    const int fill = qMax(0, width - int(s.size()));
    return right ? QString(fill, QLatin1Char(' ')) + s : s + QString(fill, QLatin1Char(' '));
}

struct Row {
    QStringList cells;
    QJsonObject json;
};

// Prints a Markdown table that also lines up as plain text. A row may have fewer cells than there
// are headings but not more, since widths has one element per heading.
void printTable(const QStringList &headings, const QList<Row> &rows, const QList<bool> &rightAligned)
{
    QList<int> widths;
    for (const QString &h : headings)
        widths.append(int(h.size()));
    for (const Row &row : rows) {
        for (int i = 0; i < row.cells.size(); ++i)
            widths[i] = qMax(widths[i], int(row.cells[i].size()));
    }
    auto line = [&](const QStringList &cells) {
        QString out = QStringLiteral("|");
        for (int i = 0; i < cells.size(); ++i)
            out += QLatin1Char(' ') + pad(cells[i], widths[i], rightAligned.value(i)) + QStringLiteral(" |");
        std::printf("%s\n", out.toUtf8().constData());
    };
    line(headings);
    QStringList rule;
    for (int i = 0; i < widths.size(); ++i)
        rule.append(QString(widths[i], QLatin1Char('-')));
    // Each column's rule is as wide as its cells with their two spaces. A right-aligned column of
    // width 3 gives "----:|", where the colon is Markdown's mark for right alignment and takes the
    // place of the last dash.
    QString ruleLine = QStringLiteral("|");
    for (int i = 0; i < rule.size(); ++i)
        ruleLine += QLatin1Char('-') + rule[i] + (rightAligned.value(i) ? QStringLiteral(":|") : QStringLiteral("-|"));
    std::printf("%s\n", ruleLine.toUtf8().constData());
    for (const Row &row : rows)
        line(row.cells);
}
}

// A ratio equal to the limit passes AtMost and AtLeast but fails Below. NaN fails all three, so
// callers have to sort out missing ratios first.
bool Goal::met(double ratio) const
{
    switch (kind) {
    case None: return true;
    case AtMost: return ratio <= value;
    case Below: return ratio < value;
    case AtLeast: return ratio >= value;
    }
    return true;
}

// Uses the same formatting as the ratio column, so atMost(1.3) reads "≤ 1.30" beside a ratio such
// as "1.27".
QString Goal::text() const
{
    switch (kind) {
    case None: return QString();
    case AtMost: return QStringLiteral("≤ ") + formatRatio(value);
    case Below: return QStringLiteral("< ") + formatRatio(value);
    case AtLeast: return QStringLiteral("≥ ") + formatRatio(value);
    }
    return QString();
}

// One mutable object for the whole program; callers change it through the returned reference.
Options &options()
{
    static Options o;
    return o;
}

// Case ids contain slashes, which would name subdirectories: "toolbar/flat/100.xml" becomes
// "toolbar-flat-100.xml" directly in the work directory.
QString workFile(const QString &name)
{
    QString safe = name;
    safe.replace(QLatin1Char('/'), QLatin1Char('-'));
    return QDir(options().workDir).filePath(safe);
}

// QSaveFile writes to a temporary file and puts it in place at commit(), so a failed write does
// not leave a half-written file under the final name. The short-circuit keeps commit() from
// running after a failed or short write.
void writeFileOrDie(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        qFatal("cannot write %s", qPrintable(path));
}

QString writeWorkFile(const QString &name, const QByteArray &bytes)
{
    const QString path = workFile(name);
    writeFileOrDie(path, bytes);
    return path;
}

// operator[] creates the case and label on first use; report() takes the presence of a case id as
// the sign that the case ran.
void record(const QString &caseId, const QString &label, double value)
{
    store().samples[caseId][label].append(value);
}

void settleHeap()
{
    // Objects given to deleteLater() by the side before are freed now, outside the timing, rather
    // than within the next side's event processing.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
#ifdef __GLIBC__
    // A request from glibc's large bins first consolidates the fast bins of
    // the thread's arena. Not malloc_trim(): it also hands the free pages
    // back, and every side would then pay page faults for its whole tree
    // (about 50 ms at 10,000 bookmarks), which no load in a running program
    // pays and which pulls every ratio towards 1.
    void *large = std::malloc(64 * 1024);
    // Keeps the compiler from dropping the malloc and free as a pair without effect.
    benchmark::DoNotOptimize(large);
    std::free(large);
#endif
}

void addCase(const Case &c, int iterations, std::function<std::vector<Side>()> prepare)
{
    // Tests the requested count even for a smoke run, which then does a single iteration, so too
    // low a count shows up there as well.
    if (iterations < minimumSamples)
        qFatal("%s: %d iterations, fewer than the %d samples a row needs", qPrintable(c.id), iterations, minimumSamples);
    store().cases.append(c);
    const QString id = c.id;
    // The benchmark runs after addCase() has returned, so id and prepare are captured by value; a
    // reference to c could dangle.
    benchmark::RegisterBenchmark(c.id.toUtf8().constData(), [id, prepare](benchmark::State &state) {
        // Runs ahead of the sampling loop, so the setup is not measured. Whatever the sides
        // capture is released when this vector goes.
        const std::vector<Side> sides = prepare();
        qint64 round = 0;
        for (auto _ : state) {
            // Alternate the order so that neither side always runs on a warm
            // cache; each starts on a settled heap, so none pays for the
            // frees of the one before.
            double subject = 0;
            for (size_t k = 0; k < sides.size(); ++k) {
                // With three sides, even rounds run 0, 1, 2 and odd rounds 2, 1, 0.
                const size_t i = round % 2 ? sides.size() - 1 - k : k;
                settleHeap();
                // The side does its own measuring and returns the result, so checks and cleanup in
                // run() can stay out of the value.
                const double value = sides[i].run();
                record(id, sides[i].label, value);
                // Tested on i, not k, since in odd rounds sides[0] runs last.
                if (i == 0)
                    subject = value;
            }
            ++round;
            // Google Benchmark takes this as seconds and is kept from seeing zero. The tables of
            // report() use the recorded samples instead, without this lower bound.
            state.SetIterationTime(std::max(subject, 1e-9));
        }
    })
        ->Iterations(options().smoke ? 1 : iterations)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

// The case ids are resolved in report(), so a scaling may be added before the cases it names.
void addScaling(const Scaling &s)
{
    store().scalings.append(s);
}

void report()
{
    // Nothing was sampled, for example when a filter matched no case: no empty tables are printed
    // and no JSON file is written.
    if (store().samples.isEmpty())
        return;
    QJsonArray jsonRows;
    QList<Row> rows;
    int failed = 0;
    QStringList fewSamples;
    const auto samplesOf = [](const QString &caseId, const QString &label) {
        return int(store().samples.value(caseId).value(label).size());
    };
    for (const Case &c : store().cases) {
        // Cases that were registered but did not run get no row and no note.
        if (!store().samples.contains(c.id))
            continue;
        for (const Comparison &cmp : c.comparisons) {
            const double subject = medianOf(c.id, cmp.subject);
            // A missing reference becomes NaN and carries through the division, so its median and
            // ratio both end up as dashes.
            const double reference = cmp.reference.isEmpty() ? std::nan("") : medianOf(c.id, cmp.reference);
            const double ratio = pairedRatio(c.id, cmp.subject, cmp.reference, subject / reference);
            // Without a ratio there is nothing to judge, so such a row shows no goal and does not
            // count as failed.
            const bool hasGoal = cmp.goal.kind != Goal::None && !std::isnan(ratio);
            const bool met = cmp.goal.met(ratio);
            if (hasGoal && !met)
                ++failed;
            // A label may occur in several comparisons of a case; the contains() test names it
            // once. A smoke run has one sample per side by design and is left out.
            for (const QString &label : {cmp.subject, cmp.reference}) {
                const QString name = c.id + QStringLiteral(": ") + label;
                if (!options().smoke && !label.isEmpty() && samplesOf(c.id, label) < minimumSamples && !fewSamples.contains(name))
                    fewSamples.append(name);
            }
            Row row;
            row.cells = QStringList{c.group,
                                    c.shape,
                                    QLocale::c().toString(c.n),
                                    cmp.subject,
                                    formatValue(subject, c.unit),
                                    formatPerEntry(subject, c.perCount ? c.perCount : c.n, c.unit),
                                    cmp.reference.isEmpty() ? QStringLiteral("—") : cmp.reference,
                                    formatValue(reference, c.unit),
                                    formatRatio(ratio),
                                    hasGoal ? cmp.goal.text() + (met ? QStringLiteral(" ✓") : QStringLiteral(" ✗")) : QString()};
            rows.append(row);

            QJsonObject o;
            o[QStringLiteral("case")] = c.id;
            o[QStringLiteral("group")] = c.group;
            o[QStringLiteral("shape")] = c.shape;
            o[QStringLiteral("n")] = c.n;
            o[QStringLiteral("unit")] = c.unit == Unit::Bytes ? QStringLiteral("bytes") : QStringLiteral("seconds");
            o[QStringLiteral("subject")] = cmp.subject;
            o[QStringLiteral("subject_median")] = subject;
            o[QStringLiteral("subject_samples")] = samplesOf(c.id, cmp.subject);
            if (!cmp.reference.isEmpty()) {
                o[QStringLiteral("reference")] = cmp.reference;
                o[QStringLiteral("reference_samples")] = samplesOf(c.id, cmp.reference);
                o[QStringLiteral("reference_median")] = reference;
                o[QStringLiteral("ratio")] = ratio;
            }
            if (hasGoal) {
                o[QStringLiteral("goal")] = cmp.goal.text();
                o[QStringLiteral("met")] = met;
            }
            if (!c.note.isEmpty())
                o[QStringLiteral("note")] = c.note;
            jsonRows.append(o);
        }
    }

    QJsonArray jsonScaling;
    QList<Row> scalingRows;
    for (const Scaling &s : store().scalings) {
        // Picks the first and last listed cases that have samples, so if one end was filtered out
        // the next size takes its place. The ids must be listed from small to large for the ratio
        // to mean growth.
        const Case *first = nullptr;
        const Case *last = nullptr;
        for (const QString &id : s.caseIds) {
            const Case *c = findCase(id);
            if (!c || std::isnan(medianOf(id, s.subject)))
                continue;
            if (!first)
                first = c;
            last = c;
        }
        // Fewer than two measured sizes leave nothing to compare, so the row is dropped.
        if (!first || first == last)
            continue;
        // 2 ms at n = 100 is 20 µs an entry and 1 s at n = 40,000 is 25 µs, a ratio of 1.25:
        // within a goal of 1.5, though the total grew 500-fold.
        const double small = medianOf(first->id, s.subject) / first->n;
        const double large = medianOf(last->id, s.subject) / last->n;
        const double ratio = large / small;
        const bool hasGoal = s.goal.kind != Goal::None;
        const bool met = s.goal.met(ratio);
        if (hasGoal && !met)
            ++failed;
        Row row;
        // The values are already per entry, so formatPerEntry() gets n = 1 and merely formats
        // them.
        row.cells = QStringList{s.title,
                                QLocale::c().toString(first->n) + QStringLiteral(" → ") + QLocale::c().toString(last->n),
                                formatPerEntry(small, 1, first->unit),
                                formatPerEntry(large, 1, last->unit),
                                formatRatio(ratio),
                                hasGoal ? s.goal.text() + (met ? QStringLiteral(" ✓") : QStringLiteral(" ✗")) : QString()};
        scalingRows.append(row);
        QJsonObject o;
        o[QStringLiteral("title")] = s.title;
        o[QStringLiteral("subject")] = s.subject;
        o[QStringLiteral("from_n")] = first->n;
        o[QStringLiteral("to_n")] = last->n;
        o[QStringLiteral("per_entry_from")] = small;
        o[QStringLiteral("per_entry_to")] = large;
        o[QStringLiteral("ratio")] = ratio;
        if (hasGoal) {
            o[QStringLiteral("goal")] = s.goal.text();
            o[QStringLiteral("met")] = met;
        }
        jsonScaling.append(o);
    }

    const QString machine = QStringLiteral("%1, %2 cores, %3, Qt %4")
                                .arg(cpuName())
                                .arg(QThread::idealThreadCount())
                                .arg(QSysInfo::prettyProductName(), QString::fromLatin1(qVersion()));
    std::printf("\nVelBookmarks benchmark — %s\n", machine.toUtf8().constData());
    std::printf("Medians of the samples (at least %d a row; any row with fewer is named at the end); ratio =\n"
                "median of subject / reference over the iterations, which measure both in turn, each side on a\n"
                "settled heap (lower is faster or smaller).\n\n",
                minimumSamples);
    printTable({QStringLiteral("Case"), QStringLiteral("Shape"), QStringLiteral("n"), QStringLiteral("Subject"),
                QStringLiteral("Median"), QStringLiteral("Per entry"), QStringLiteral("Reference"), QStringLiteral("Median"),
                QStringLiteral("Ratio"), QStringLiteral("Goal")},
               rows, {false, false, true, false, true, true, false, true, true, false});
    if (!scalingRows.isEmpty()) {
        std::printf("\nScaling: time per entry at the largest size / at the smallest (1 = linear).\n\n");
        printTable({QStringLiteral("Subject"), QStringLiteral("n"), QStringLiteral("Per entry"), QStringLiteral("Per entry"),
                    QStringLiteral("Ratio"), QStringLiteral("Goal")},
                   scalingRows, {false, false, true, true, true, false});
    }
    // Cases of one family often carry the same note; it is printed once, at its first appearance.
    QStringList notes;
    for (const Case &c : store().cases) {
        if (store().samples.contains(c.id) && !c.note.isEmpty() && !notes.contains(c.note))
            notes.append(c.note);
    }
    if (!notes.isEmpty()) {
        std::printf("\n");
        for (const QString &note : std::as_const(notes))
            std::printf("- %s\n", note.toUtf8().constData());
    }
    for (const QString &name : std::as_const(fewSamples))
        std::printf("- fewer than %d samples: %s\n", minimumSamples, name.toUtf8().constData());
    // Missed goals from both tables are added up here. report() returns nothing, so a caller
    // learns of them from this line or the JSON file.
    std::printf("\n%d goal%s not met.\n", failed, failed == 1 ? "" : "s");
    // Pushes the tables out before a possible message on stderr, which would otherwise overtake
    // them when stdout is buffered.
    std::fflush(stdout);

    if (!options().json.isEmpty()) {
        QJsonObject root;
        root[QStringLiteral("machine")] = machine;
        root[QStringLiteral("date")] = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
        root[QStringLiteral("full")] = options().full;
        root[QStringLiteral("rows")] = jsonRows;
        root[QStringLiteral("scaling")] = jsonScaling;
        root[QStringLiteral("goals_not_met")] = failed;
        root[QStringLiteral("rows_with_few_samples")] = QJsonArray::fromStringList(fewSamples);
        QFile out(options().json);
        // A failure here is just reported, not fatal: the results have already been printed.
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(QJsonDocument(root).toJson()) < 0)
            std::fprintf(stderr, "cannot write %s\n", qPrintable(options().json));
    }
}
}
