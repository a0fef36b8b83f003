/* Leaks one block from our own code: with the suppressions in force, LeakSanitizer must
   still report it, so the suppressions can never hide a leak of ours. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static char* volatile last;

/* In a function of its own, so no copy of the pointer stays in main's registers or frame. */
__attribute__((noinline)) static void loseOneBlock(void) {
    last = malloc(77);
    if (last) memset(last, 'x', 77);
    printf("probe %c\n", last ? last[0] : '-');
    last = NULL;
}

int main(void) {
    loseOneBlock();
    return 0;
}
