/*
 * Answers from a configuration parsed afresh into locals: one group is copied out and one boolean
 * read, with true standing for no usable entry.
 */
#include "velauthorized.h"

#include "velconfig.h"
#include "velconfiggroup.h"

namespace VelAuthorized
{

bool authorizeAction(const QString &action)
{
    const VelConfig config(QStringLiteral("velglobals"), VelConfig::CascadeLocations,
                           QStandardPaths::GenericConfigLocation);
    const VelConfigGroup restrictions(&config, QStringLiteral("Action Restrictions"));
    return restrictions.readEntry(QLatin1String("action/") + action, true);
}

}
