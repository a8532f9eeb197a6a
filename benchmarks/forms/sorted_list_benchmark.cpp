// Fills a sorted list box and a sorted combo box with words in random order, and
// prints the time per added item at 1,000, 10,000 and 100,000 items: the best of five fills,
// so that a moment's load on a shared machine is not counted.

#include "forms/list_box.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<std::string> shuffledWords(int count)
{
    std::vector<std::string> words;
    for (int i = 0; i < count; ++i)
        words.push_back((i % 2 ? "Mot " : "mot ") + std::to_string(i));
    std::shuffle(words.begin(), words.end(), std::mt19937(1));
    return words;
}

template <class List>
double microsecondsPerFill(const std::vector<std::string>& words)
{
    const int count = static_cast<int>(words.size());
    List list;
    list.setProperty("Sorted", true);
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& word : words)
        list.addItem(base::TextView(word));
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / count;
}

template <class List>
double microsecondsPerItem(int count)
{
    const std::vector<std::string> words = shuffledWords(count);
    double best = microsecondsPerFill<List>(words);
    for (int fill = 1; fill < 5; ++fill)
        best = std::min(best, microsecondsPerFill<List>(words));
    return best;
}

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // An untimed first fill of each, so that what Qt sets up once is not counted per item.
    microsecondsPerItem<forms::ListBox>(1000);
    microsecondsPerItem<forms::ComboBox>(1000);
    for (const int count : { 1000, 10000, 100000 }) {
        std::printf("%6d items: list box %7.3f us per item, combo box %7.3f us per item\n", count,
            microsecondsPerItem<forms::ListBox>(count), microsecondsPerItem<forms::ComboBox>(count));
        std::fflush(stdout);
    }
}
