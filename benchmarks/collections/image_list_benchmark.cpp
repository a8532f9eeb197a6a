// Fills a run window image list with pictures that it scales to its size, reads
// each back by number with its tag, then removes them from the first, and prints
// the time per picture of each at 1,000, 10,000 and 100,000 pictures.

#include "per_item_time.h"

#include "runwindow/image_list_control.h"

#include <QApplication>
#include <QImage>

#include <cstdio>
#include <string>

using benchmarks::Clock;
using benchmarks::microsecondsPerItem;

namespace {

void timeImageList(int count)
{
    QImage picture(20, 20, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    runwindow::ImageListControl list;
    auto start = Clock::now();
    for (int i = 1; i <= count; ++i) {
        list.add(picture);
        list.setTag(i, base::Text("image " + std::to_string(i)));
    }
    const double add = microsecondsPerItem(start, count);
    start = Clock::now();
    std::size_t read = 0;
    for (int i = 1; i <= count; ++i)
        read += static_cast<std::size_t>(list.picture(i).width()) + list.tag(i).size();
    const double get = microsecondsPerItem(start, count);
    start = Clock::now();
    while (list.count() > 0)
        list.remove(1);
    const double remove = microsecondsPerItem(start, count);
    std::printf("%6d pictures: add %7.3f us, read %7.3f us, remove the first %7.3f us per picture (%zu)\n", count, add,
        get, remove, read);
    std::fflush(stdout);
}

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (const int count : { 1000, 10000, 100000 })
        timeImageList(count);
}
