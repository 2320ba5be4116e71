#ifndef BENCH_HARNESS_H
#define BENCH_HARNESS_H

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// Every case measures its subject and its references in one Google Benchmark
// entry, alternating their order from iteration to iteration, so that both
// see the same machine and the ratios hold when the machine is noisy. The
// samples are kept here; the table is made of their medians.
namespace Bench
{
// Every row of the table is the median of at least this many samples.
inline constexpr int minimumSamples = 7;

enum class Unit { Seconds, Bytes };

struct Goal {
    enum Kind { None, AtMost, Below, AtLeast };
    Kind kind = None;
    double value = 0;

    static Goal none() { return {}; }
    static Goal atMost(double v) { return {AtMost, v}; }
    static Goal below(double v) { return {Below, v}; }

    bool met(double ratio) const;
    QString text() const;
};

// One row of the table: subject / reference.
struct Comparison {
    QString subject;
    QString reference; // empty: the subject alone
    Goal goal;
};

struct Case {
    QString id;    // "load/flat/10000", also the Google Benchmark name
    QString group; // "load"
    QString shape;
    int n = 0;        // entries in the collection
    int perCount = 0; // what the time per entry divides by, when not n
    Unit unit = Unit::Seconds;
    QList<Comparison> comparisons;
    QString note;
};

// Time per entry of one subject at its smallest and largest size.
struct Scaling {
    QString title;
    QStringList caseIds; // same group and subject, growing n
    QString subject;
    Goal goal;
};

// One measured side of a case: runs once and returns what it measured.
struct Side {
    QString label;
    std::function<double()> run;
};

struct Options {
    bool full = false;
    // Every case once, to show that each still runs: no figures to read.
    bool smoke = false;
    QString json;
    QString workDir; // files written by the cases
};
Options &options();

void record(const QString &caseId, const QString &label, double value);

// Registers a case: @p prepare runs when the case is reached (so filtered-out
// cases cost nothing) and returns its sides; each iteration runs every side,
// each after settleHeap(). @p iterations is at least minimumSamples.
void addCase(const Case &c, int iterations, std::function<std::vector<Side>()> prepare);

// Settles what earlier work left behind, outside any timer: the deferred
// deletes of objects, and the freed chunks that glibc would otherwise
// consolidate at the next large allocation, inside the next side's timer.
// The freed pages stay with the process, as in a running program.
void settleHeap();
void addScaling(const Scaling &s);

// Prints the table and writes the JSON file, if asked for.
void report();

class Stopwatch
{
public:
    Stopwatch() { timer.start(); }
    double seconds() const { return double(timer.nsecsElapsed()) * 1e-9; }

private:
    QElapsedTimer timer;
};

// Times @p body once.
template<typename F>
double timeOnce(F &&body)
{
    Stopwatch watch;
    body();
    return watch.seconds();
}

// A file path in the work folder.
QString workFile(const QString &name);
// Writes @p bytes to the work folder's file @p name; returns its path.
QString writeWorkFile(const QString &name, const QByteArray &bytes);
// Writes @p bytes to @p path, committed; aborts the run when it cannot.
void writeFileOrDie(const QString &path, const QByteArray &bytes);
}

#endif
