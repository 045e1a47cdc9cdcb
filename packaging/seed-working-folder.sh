# The one rule that seeds the per-user working folder, shared by the installed
# launcher and scripts/prepare-working-folder. The equipment catalogue and the
# sky pictures are copied when missing and never overwritten: the user edits
# them there. The deep-sky catalogue and its outlines are read from the folder
# the program's data was installed to and are never copied, so a new version's
# catalogue is read as soon as it is installed. A deep_sky.csv in the working
# folder is the user's own edition, read instead; only a copy that an earlier
# version seeded and nobody changed is removed. Likewise a sky picture that an
# earlier version seeded and nobody changed (its checksum is listed in
# superseded-pictures.sha256 beside the shipped ones) is replaced by the
# picture shipped now.
seed_working_folder() {
  seed_data="$1"
  seed_folder="$2"
  mkdir -p "$seed_folder"
  for seed_file in "$seed_data"/camera_data.dat "$seed_data"/*.jpg; do
    [ -e "$seed_file" ] || continue
    [ -e "$seed_folder/$(basename "$seed_file")" ] || cp -- "$seed_file" "$seed_folder/"
  done
  if [ -f "$seed_data/superseded-pictures.sha256" ] && command -v sha256sum >/dev/null 2>&1; then
    while read -r seed_hash seed_name; do
      seed_copy="$seed_folder/$seed_name"
      if [ -n "$seed_name" ] && [ -f "$seed_copy" ] && [ -f "$seed_data/$seed_name" ] &&
        [ "$(sha256sum < "$seed_copy" | cut -c1-64)" = "$seed_hash" ]; then
        cp -- "$seed_data/$seed_name" "$seed_copy"
      fi
    done < "$seed_data/superseded-pictures.sha256"
  fi
  if [ -f "$seed_folder/deep_sky.csv" ] && command -v sha256sum >/dev/null 2>&1; then
    case "$(sha256sum < "$seed_folder/deep_sky.csv" | cut -c1-64)" in
      d462318a03d45ae677212a59a7e254aab77159a1520858b85fedee63ada4420e)
        rm -f -- "$seed_folder/deep_sky.csv" ;;
    esac
  fi
}
