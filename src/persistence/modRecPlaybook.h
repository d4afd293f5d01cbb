#pragma once
// A coach's full playbook as the save file and the coach file carry it: the full
// playbook record, then each of its playbooks (offence: inside run, outside run,
// short, medium and long pass; defence: normal, pass, run) as a playbook record
// followed by its entries.
#include "persistence/clsRecordLayout.h"
#include "playbook/ClsDefFullPlayBook.h"
#include "playbook/ClsOffFullPlaybook.h"
#include "playbook/clsPlaybookBase.h"

#include <cstdint>
#include <memory>

namespace modRecPlaybook {

const clsRecordLayout<ClsOffFullPlaybook>& OffFullLayout();
const clsRecordLayout<ClsDefFullPlayBook>& DefFullLayout();
const clsRecordLayout<clsPlaybookBase>& PlaybookLayout();
const clsRecordLayout<clsPlayBookEntry>& EntryLayout();

void WriteOffFullPlaybook(ClsOffFullPlaybook& book, platform::BinaryWriter& w);
void WriteDefFullPlaybook(ClsDefFullPlayBook& book, platform::BinaryWriter& w);

// Read one full playbook with its playbooks into a new object. The offensive
// playbooks' play orders are rebuilt from their entries (SortPlaybook); the
// defensive ones keep the order read. A playbook naming a play twice is a
// damaged file.
std::shared_ptr<ClsOffFullPlaybook> ReadOffFullPlaybook(platform::BinaryReader& r);
std::shared_ptr<ClsDefFullPlayBook> ReadDefFullPlaybook(platform::BinaryReader& r);
// The same checks of one full playbook where its bytes lie, building nothing;
// the reader moves past it. Gives the full playbook's id.
std::int32_t CheckOffFullPlaybook(platform::BinaryReader& r);
std::int32_t CheckDefFullPlaybook(platform::BinaryReader& r);

} // namespace modRecPlaybook
