/* Leaks one block from our own code: with the suppressions in force, LeakSanitizer must
   still report it, so the suppressions can never hide a leak of ours. */
#include <stdio.h>
#include <stdlib.h>

int main(void) {
    char* lost = malloc(77);
    if (!lost) return 0;
    lost[0] = 'x';
    printf("probe %c\n", lost[0]);
    lost = NULL;
    return 0;
}
