#include "sequence/frm_file_list.h"

namespace tarvik {

frm_FileList::frm_FileList(Program& program) : Form(program) {
    set_caption("List of files");
    set_client_size(11400, 7935);
}

}  // namespace tarvik
