// The entry point of the layer link checks: it calls nothing. Each check links every object of
// one layer with only the layers below it, so that a call into a higher layer stays undefined and
// the build stops there.
int main() {
    return 0;
}
