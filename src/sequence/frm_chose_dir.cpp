#include "sequence/frm_chose_dir.h"

namespace tarvik {

frm_ChoseDir::frm_ChoseDir(Program& program) : Form(program) {
    set_caption("Save the path and the name of your preferred directory for storing the starting data files");
    set_client_size(9600, 6600);
}

}  // namespace tarvik
