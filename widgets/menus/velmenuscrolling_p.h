#ifndef VELMENUSCROLLING_P_H
#define VELMENUSCROLLING_P_H

class QMenu;

namespace VelMenuScrolling
{
/**
 * Makes @p menu scroll when it is taller than the screen, whatever the
 * application's style does: a style that lays a long menu out in columns
 * puts those of a folder of thousands of bookmarks, and its commands, past
 * the screen's edge.
 */
void makeScrollable(QMenu *menu);
}

#endif
