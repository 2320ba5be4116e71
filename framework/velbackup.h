#ifndef VELBACKUP_H
#define VELBACKUP_H

#endif
